/*
 * Brings up a private session bus and then the accessibility launcher on it, all in the
 * constructor, and ends both in the destructor. A step that fails leaves its reason in error_ and
 * the later steps are skipped, so Error() has to be checked before the address is used.
 * StartLauncher() builds the launcher's environment with On(), which needs sessionAddress_ to be
 * set already, and then polls the bus through short-lived connections until the launcher's name is
 * registered there.
 */
#include "app/AccessibilityBus.h"

#include "support/SessionServers.h"
#include "support/Waiting.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

namespace murivista::test {

namespace {

const QString kLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

bool LauncherAnswers(const QString& sessionAddress) {
    const QString name = QStringLiteral("accessibility-bus-check");
    bool registered = false;
    {
        // The inner scope destroys this handle before the connection is closed by name below, as
        // Qt requires; the next poll can then use the same name again.
        QDBusConnection bus = QDBusConnection::connectToBus(sessionAddress, name);
        // isConnected() comes first because interface() is null without a connection.
        registered = bus.isConnected() &&
                     bus.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")).value();
    }
    QDBusConnection::disconnectFromBus(name);
    return registered;
}

} // namespace

bool AccessibilityBus::Installed() {
    return QFileInfo(kLauncher).isExecutable();
}

AccessibilityBus::AccessibilityBus() {
    if (!Installed()) {
        error_ = kLauncher + QStringLiteral(" is missing");
        return;
    }
    if (!directory_.isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return;
    }
    sessionAddress_ = StartSessionBus(sessionBus_, error_, directory_.path());
    // Without an address the launcher is not tried, so its message cannot replace an earlier
    // error.
    if (!sessionAddress_.isEmpty() && !StartLauncher()) {
        error_ = QStringLiteral("at-spi-bus-launcher did not answer: ") +
                 QString::fromLocal8Bit(launcher_.readAllStandardError());
    }
}

AccessibilityBus::~AccessibilityBus() {
    // The launcher ends the accessibility bus and its registry with it.
    EndProcess(launcher_);
    // Last, because the launcher is a client of this bus.
    EndProcess(sessionBus_);
}

QProcessEnvironment AccessibilityBus::On(QProcessEnvironment environment) const {
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
    // Found through the session bus, as a desktop's programs find it.
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    // With this variable set, Qt would turn accessibility on without regard to what the bus
    // reports.
    environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    return environment;
}

bool AccessibilityBus::StartLauncher() {
    QProcessEnvironment environment = On(QProcessEnvironment::systemEnvironment());
    // The bus's socket goes into the runtime directory; the screen reader's
    // switch into settings that live only as long as the launcher.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory_.path());
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // Without a display the launcher cannot reach the desktop the tests are run from.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    launcher_.setProcessEnvironment(environment);
    launcher_.start(kLauncher, {QStringLiteral("--launch-immediately"), QStringLiteral("--a11y=1"),
                                QStringLiteral("--screen-reader=1")});
    // The wait ends when the launcher answers or exits, so one that dies at once does not use up
    // the whole wait. The last check tells the two apart: only a launcher still running counts as
    // started.
    return launcher_.waitForStarted(kPatientWaitMs) && WaitUntil([this] {
               return launcher_.state() != QProcess::Running || LauncherAnswers(sessionAddress_);
           }) &&
           launcher_.state() == QProcess::Running;
}

} // namespace murivista::test
