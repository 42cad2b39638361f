#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>

namespace murivista::test {

// The Qt application object of a desktop test binary (offscreen), made once.
void EnsureDesktopTestApplication();

// A picture whose pixels tell where they came from.
QImage PatternImage(int width, int height);

// Writes `image` as a 24-bit Windows bitmap; the path back.
QString WriteBitmap(const QString& path, const QImage& image);

// Runs a tool to its end; false when it cannot start, fails or hangs.
bool RunTool(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// An Xvfb of its own on a free display, for the life of the object.
class XvfbServer {
public:
    explicit XvfbServer(QSize size);
    ~XvfbServer();
    // ":N", or empty when it did not start.
    const QByteArray& Display() const { return display_; }
    // The root window's pixels as the server shows them.
    QImage RootImage() const;

private:
    QProcess process_;
    QByteArray display_;
};

// A dbus-daemon of its own, for the life of the object.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    // Empty when it did not start.
    const QString& Address() const { return address_; }

private:
    QProcess process_;
    QString address_;
};

} // namespace murivista::test
