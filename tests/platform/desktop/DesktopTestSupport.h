#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QVector>

namespace murivista::test {

// The Qt application object of a desktop test binary (offscreen), made once.
void EnsureDesktopTestApplication();

// A picture whose pixels tell where they came from.
QImage PatternImage(int width, int height);

// A picture whose left half is red and right half blue: where each half
// lands shows how it was placed, whatever resampling did to it.
QImage HalvesImage(QSize size);

// Writes `image` as a 24-bit Windows bitmap; the path back.
QString WriteBitmap(const QString& path, const QImage& image);

// Runs a tool to its end; false when it cannot start, fails or hangs.
bool RunTool(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Skips the running test, in one line, when `program` is not on PATH.
#define SKIP_WITHOUT_PROGRAM(program)                                                              \
    if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty()) {                       \
        GTEST_SKIP() << program " is not installed";                                               \
    }

// An Xvfb of its own on a free display, for the life of the object.
class XvfbServer {
public:
    // `arguments` are added to the server's own ("-extension", "MIT-SHM" turns it off).
    explicit XvfbServer(QSize size, const QStringList& arguments = {});
    ~XvfbServer();
    // ":N", or empty when it did not start.
    const QByteArray& Display() const { return display_; }
    // The root window's pixels as the server shows them.
    QImage RootImage() const;
    // The pixels of a window or pixmap of the screen's depth; null when
    // there is none of that size.
    QImage DrawableImage(quint32 drawable, QSize size) const;
    // Splits the screen into RandR monitors; the first is the primary one.
    // False when xrandr fails.
    bool SetMonitors(const QVector<QRect>& monitors) const;
    // The environment of a client of this server.
    QProcessEnvironment
    Environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

private:
    QProcess process_;
    QByteArray display_;
};

// A dbus-daemon of its own, for the life of the object. The services it
// starts on demand get `environment`.
class PrivateBus {
public:
    explicit PrivateBus(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~PrivateBus();
    // Empty when it did not start.
    const QString& Address() const { return address_; }

private:
    QProcess process_;
    QString address_;
};

} // namespace murivista::test
