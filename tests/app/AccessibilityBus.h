#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace murivista::test {

// A desktop's accessibility as it is once a screen reader is on, private to
// the tests: a session bus of its own and on it at-spi-bus-launcher, which
// starts the accessibility bus (its socket in a directory of ours) and, on
// the first call, the registry. Programs find the accessibility bus as on a
// desktop: by asking the session bus, which also tells them a screen reader
// is running. Nothing reaches the machine's buses or settings.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Whether the system has what it takes (at-spi2-core).
    static bool Installed();

    // Empty once the launcher answers on the session bus; otherwise what
    // went wrong.
    const QString& Error() const { return error_; }
    const QString& SessionAddress() const { return sessionAddress_; }
    // `environment` with this session bus in place of any other.
    QProcessEnvironment On(QProcessEnvironment environment) const;

private:
    bool StartLauncher();

    QTemporaryDir directory_;
    QProcess sessionBus_;
    QProcess launcher_;
    QString sessionAddress_;
    QString error_;
};

} // namespace murivista::test
