/*
 * Builds an isolated X11 desktop for a test, runs programs in it and tears it down again. The
 * constructor fills one environment step by step: private directories first, then the Xvfb
 * display, then the bus address, and programs launched later inherit the result. Callers check
 * IsUp before relying on the rest, because a server that failed to start leaves just an empty
 * display or address behind.
 */
#include "DesktopSession.h"

#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace murivista::test {

namespace {

// The log takes the file name alone, so /usr/bin/foo writes foo.log, and programs with equal file
// names share one log.
QString LogName(const QString& program) {
    return QFileInfo(program).fileName() + QStringLiteral(".log");
}

} // namespace

DesktopSession::DesktopSession(QSize screen)
    : connectionName_(QStringLiteral("session-") + QUuid::createUuid().toString()) {
    environment_ = QProcessEnvironment::systemEnvironment();
    // Left in place, these would lead programs back to the compositor, settings, session manager
    // and bus of whoever runs the test.
    for (const char* name : {"WAYLAND_DISPLAY", "GSETTINGS_SCHEMA_DIR", "GSETTINGS_BACKEND",
                             "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"}) {
        environment_.remove(QString::fromLatin1(name));
    }
    const auto place = [&](const char* variable, const char* folder) {
        const QString path = directory_.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        environment_.insert(QString::fromLatin1(variable), path);
    };
    place("HOME", "home");
    place("XDG_CONFIG_HOME", "home/.config");
    place("XDG_CACHE_HOME", "home/.cache");
    place("XDG_DATA_HOME", "home/.local/share");
    place("XDG_RUNTIME_DIR", "runtime");
    // The XDG base directory rules want the runtime directory open to its owner alone.
    QFile::setPermissions(directory_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    screen_ = std::make_unique<XvfbServer>(screen);
    environment_ = screen_->Environment(environment_);
    // Qt programs of the session draw on its X server, not offscreen.
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The bus starts after DISPLAY is set, since the services it launches inherit this environment
    // and must find the X server.
    bus_ = std::make_unique<PrivateBus>(environment_);
    environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->Address());
}

DesktopSession::~DesktopSession() {
    // The last program started is stopped first, and all have ended before the bus and screen
    // members are destroyed.
    for (auto it = programs_.rbegin(); it != programs_.rend(); ++it) {
        QProcess& program = **it;
        program.terminate();
        if (!program.waitForFinished(5000)) {
            program.kill();
            program.waitForFinished();
        }
    }
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool DesktopSession::IsUp() const {
    return directory_.isValid() && !screen_->Display().isEmpty() && !bus_->Address().isEmpty();
}

QDBusConnection DesktopSession::Bus() const {
    // Qt hands back the existing connection when the name is already in use, so repeated calls
    // share one.
    return QDBusConnection::connectToBus(bus_->Address(), connectionName_);
}

bool DesktopSession::Start(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment_);
    process->setWorkingDirectory(environment_.value(QStringLiteral("HOME")));
    const QString log = File(LogName(program));
    process->setStandardOutputFile(log);
    process->setStandardErrorFile(log);
    process->start(program, arguments);
    const bool started = process->waitForStarted();
    programs_.push_back(std::move(process));
    return started;
}

bool DesktopSession::IsRunning(const QString& program) const {
    for (const auto& process : programs_) {
        if (process->program() == program) {
            return process->state() == QProcess::Running;
        }
    }
    return false;
}

QString DesktopSession::Log(const QString& program) const {
    QFile log(File(LogName(program)));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(3000)) : QString();
}

std::optional<QByteArray> DesktopSession::Run(const QString& program,
                                              const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    // This is also false for a program that could not start, which therefore gives nothing as
    // well.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

bool RootShowsWithin(XvfbServer& screen, const std::function<bool(const QImage&)>& shows) {
    return WaitUntil([&] { return shows(screen.RootImage()); });
}

} // namespace murivista::test
