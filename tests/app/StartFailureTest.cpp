/*
 * Starts the built program where it cannot work and checks that the user is told why. Without a
 * display the reason must be one line on standard error, while help and version still answer. With
 * a display but an unusable home, the reason must stand in a window that waits for the user, and
 * the program ends only once that is dismissed. The first case goes through a helper that runs the
 * program to its end; the second keeps the process running inside its own X session and works the
 * window with xdotool.
 */
#include "app/X11Session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// The default exit code of -1 stands for a run that did not end, so it fails the tests'
// comparisons with 0 and 1.
struct Outcome {
    int exitCode = -1;
    QString output;
    QStringList errorLines;
};

// The program started outside any desktop session.
Outcome RunWithoutDisplay(const QStringList& arguments, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM could choose a platform that needs no display, and LANGUAGE could translate
    // the texts the test looks for.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("MURIVISTA_HOME"), home);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MURIVISTA_EXECUTABLE), arguments);
    // After the kill a second wait lets the process end before the QProcess is destroyed.
    if (!process.waitForFinished(kPatientWaitMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "murivista " << arguments.join(' ').toStdString() << " did not end";
        return {};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

TEST(StartFailureTest, WithoutADisplayOneLineSaysSoAndHelpAndVersionStillWork) {
    QTemporaryDir home;
    const Outcome start = RunWithoutDisplay({}, home.path());
    EXPECT_EQ(start.exitCode, 1);
    // Must be an ASSERT, because front() below needs a line to exist.
    ASSERT_EQ(start.errorLines.size(), 1) << start.errorLines.join('\n').toStdString();
    EXPECT_TRUE(start.errorLines.front().contains(QLatin1String("DISPLAY")));
    EXPECT_TRUE(start.errorLines.front().contains(QLatin1String("needs a desktop session")));
    EXPECT_TRUE(QDir(home.path()).isEmpty()) << "no file is made without a display";

    const Outcome help = RunWithoutDisplay({QStringLiteral("--help")}, home.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith(QLatin1String("Usage: murivista")));
    const Outcome version = RunWithoutDisplay({QStringLiteral("--version")}, home.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.output.startsWith(QLatin1String("murivista ")));
}

// A start from the desktop's menu has no terminal, so a home it cannot
// use must be told in a window.
TEST(StartFailureTest, AHomeThatCannotBeWrittenIsToldInAMessageBox) {
    X11Session session;
    ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
    QTemporaryDir root;
    const QString blocker = QDir(root.path()).filePath(QStringLiteral("file"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
    // The home lies below an ordinary file, so no directory can be made there, not even by root,
    // whom permission bits would not stop.
    const QString home = QDir(blocker).filePath(QStringLiteral("murivista"));
    QProcess& agent = session.Start(QStringLiteral(MURIVISTA_EXECUTABLE),
                                    {QStringLiteral("--home"), home}, session.Environment());
    QByteArray window;
    ASSERT_TRUE(WaitUntil([&] {
        window = session
                     .Run(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), QStringLiteral("^Murivista$")})
                     .trimmed();
        // The wait of 50 ms is the pause between two searches. It also ends the loop when the
        // program exits without a window, which the next check then reports with its error output.
        return !window.isEmpty() || agent.waitForFinished(50);
    }));
    ASSERT_FALSE(window.isEmpty())
        << "no message box; stderr: " << agent.readAllStandardError().toStdString();
    EXPECT_EQ(agent.state(), QProcess::Running) << "the box waits for the user";
    // The search prints one window id per line and the first is used. `--sync` holds Return back
    // until that window is active.
    session.Run(QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                 QString::fromLatin1(window.split('\n').first()), QStringLiteral("key"),
                 QStringLiteral("Return")});
    ASSERT_TRUE(agent.waitForFinished(kPatientWaitMs)) << "the program did not end after the box";
    EXPECT_EQ(agent.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(agent.readAllStandardError()).contains(home));
}

} // namespace
} // namespace murivista::test
