#pragma once

#include "support/Waiting.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

namespace murivista::test {

// Colours equal within `tolerance` per channel.
bool Near(const QColor& a, const QColor& b, int tolerance);

// Where `needle` appears unscaled in `area` of `screen`, nearly pixel for
// pixel: the top left corner of the first place.
std::optional<QPoint> FindShown(const QImage& screen, const QRect& area, const QImage& needle);
inline bool Shows(const QImage& screen, const QRect& area, const QImage& needle) {
    return FindShown(screen, area, needle).has_value();
}

// A window the X server shows: its id, title and where it is on the screen.
struct ShownWindow {
    QString id;
    QString name;
    QRect area;
};

// A private X session for one test: Xvfb on a display it picks itself,
// openbox as the window manager and trayer as the notification area (or no
// notification area at all). Every process it starts ends with it.
class X11Session {
public:
    enum class Tray { Shown, None };
    explicit X11Session(QSize screen = QSize(1024, 768), Tray tray = Tray::Shown);
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // Empty when the session came up; otherwise what went wrong.
    const QString& Error() const { return error_; }
    // The environment for a program shown in this session.
    QProcessEnvironment Environment() const;

    // Starts a program in the session; it is ended with the session.
    QProcess& Start(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment);
    // Runs a tool in the session to its end; its standard output.
    QByteArray Run(const QString& program, const QStringList& arguments) const;

    QImage RootWindow() const;
    // The window of class `windowClass` the notification area shows, once
    // it is mapped there.
    std::optional<ShownWindow> TrayIcon(const QString& windowClass) const;
    // The visible windows of class `windowClass`, the notification area's
    // included.
    std::vector<ShownWindow> VisibleWindows(const QString& windowClass) const;
    // The largest visible top-level window of class `windowClass`.
    std::optional<QRect> LargestWindow(const QString& windowClass) const;

private:
    bool StartServer(QSize screen);
    QString OpenboxLog() const;
    QString ServerState() const;
    bool IsViewable(const QString& id) const;

    QTemporaryDir runtime_;
    // The session's own home: openbox keeps its log and state there.
    QTemporaryDir home_;
    QString display_;
    QString error_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

} // namespace murivista::test
