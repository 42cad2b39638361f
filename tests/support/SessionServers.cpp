#include "support/SessionServers.h"

#include "support/Waiting.h"

#include <QElapsedTimer>

namespace murivista::test {

namespace {

// Starts `program` and reads the first line it prints, which tells where it
// listens.
QString FirstLine(QProcess& process, const QString& program, const QStringList& arguments,
                  QString& error) {
    process.start(program, arguments);
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (!output.contains('\n') && clock.elapsed() < kPatientWaitMs) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) {
            break;
        }
        output += process.readAllStandardOutput();
    }
    if (!output.contains('\n')) {
        error = program + QStringLiteral(" did not start: ") +
                QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromLocal8Bit(output.left(output.indexOf('\n')).trimmed());
}

} // namespace

QString StartXvfb(QProcess& server, QString& error, QSize screen) {
    // Without -noreset the server resets whenever its last client leaves,
    // such as a probe that ran before the window manager connected, and
    // drops a connection still being made at that moment.
    const QString number =
        FirstLine(server, QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                  error);
    return number.isEmpty() ? QString() : QStringLiteral(":") + number;
}

QString StartSessionBus(QProcess& daemon, QString& error, const QString& directory) {
    QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--print-address=1")};
    if (!directory.isEmpty()) {
        arguments << QStringLiteral("--address=unix:dir=") + directory;
    }
    return FirstLine(daemon, QStringLiteral("dbus-daemon"), arguments, error);
}

void EndProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    // If the process ignores terminate for three seconds it is killed, and the second wait reaps
    // it.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace murivista::test
