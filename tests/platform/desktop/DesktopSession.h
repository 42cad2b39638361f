#pragma once

#include "DesktopTestSupport.h"

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace murivista::test {

// A desktop session of its own: XDG directories and a home in a directory
// of this run, an Xvfb and a dbus-daemon whose services start in that
// environment, and the desktop programs it runs.
class DesktopSession {
public:
    explicit DesktopSession(QSize screen);
    ~DesktopSession();

    bool IsUp() const;
    const QProcessEnvironment& Environment() const { return environment_; }
    // A connection of this process to the session's bus.
    QDBusConnection Bus() const;
    QString File(const QString& name) const { return directory_.filePath(name); }
    XvfbServer& Screen() { return *screen_; }

    // Starts a program of the session, which runs until the session ends.
    bool Start(const QString& program, const QStringList& arguments);
    // Whether a program Start started still runs, and what it printed.
    bool IsRunning(const QString& program) const;
    QString Log(const QString& program) const;
    // Runs a program of the session to its end and gives what it printed;
    // nothing when it fails.
    std::optional<QByteArray> Run(const QString& program, const QStringList& arguments) const;

private:
    QTemporaryDir directory_;
    QProcessEnvironment environment_;
    std::unique_ptr<XvfbServer> screen_;
    std::unique_ptr<PrivateBus> bus_;
    QString connectionName_;
    std::vector<std::unique_ptr<QProcess>> programs_;
};

// Polls `shows` on the root window's pixels for up to ten seconds, as a
// desktop draws a moment after its settings change.
bool RootShowsWithin(XvfbServer& screen, const std::function<bool(const QImage&)>& shows);

} // namespace murivista::test
