/*
 * Runs the program's commands as separate processes against an agent on a private X session and
 * checks exit codes, output, the settings file and the wallpaper itself. Each test gets a fresh
 * home with three pictures of one colour each, shown in order, so the current picture can be told
 * by path and by a single pixel. The start-up change puts up the first picture, and the tests wait
 * for it before they send commands that depend on the position. The last test repeats the attempt
 * as the user nobody, over the bus and over the socket.
 */
#include "app/AgentSession.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/SessionServers.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace murivista::test {
namespace {

// Picture number n has colour n - 1 of this list. The colours lie far apart compared with the
// tolerance of 2 used in Shows().
const QVector<QColor> kColours = {QColor(200, 30, 40), QColor(40, 160, 60), QColor(30, 60, 200)};

// Pictures of one colour each, as large as the screen, in library order;
// the start-up change shows the first.
void PrepareHome(TestProgram& home) {
    Program& program = home.program();
    MakeThumbnailDir(program.Home());
    const qint16 folder = program.library().AppendFolder(QStringLiteral("Colours"));
    for (const QColor& colour : kColours) {
        // Slots count from 1, so the three files are colour1.png to colour3.png, which
        // PicturePath() relies on.
        const qint16 slot = program.library().FolderAt(folder).PictureCount() + 1;
        const QString path = home.HomeFile(QStringLiteral("pictures/colour%1.png").arg(slot));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(1024, 768, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path));
        Picture entry = Picture::FromPath(path, slot);
        // The format is given outright, so that it does not depend on the extension of the
        // thumbnail's name.
        ASSERT_TRUE(
            picture.scaled(32, 32).save(ThumbnailFilePath(program.Home(), entry.ThumbFile), "BMP"));
        program.library().AppendPicture(folder, entry);
    }
    ASSERT_TRUE(SaveLibrary(program));
    ReadSettings(program); // the first-run values
    Settings& settings = program.settings();
    // With the order fixed and the timer off, the picture moves only at the start and on a
    // command, which is what makes the expected numbers below certain.
    settings.ShowInOrder = true;
    settings.NoRepeat = false;
    settings.ChangeOnStartup = true;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    WriteSettings(program);
}

struct Finished {
    // -1 marks a process that did not end, apart from the 0 and 1 the tests look for.
    int exitCode = -1;
    QString output;
    QString errors;
};

Finished RunToEnd(QProcess& process) {
    // Blocks until the process has ended, so a command's effect can be checked right after. The
    // output is read only then, when it is complete.
    if (!process.waitForFinished(60000)) {
        return {-1, {}, QStringLiteral("did not end")};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Prepares the home and the X session for each test and runs commands on them. The kind of tray is
// a parameter so that a derived fixture can do without one.
class CommandsEndToEndTest : public ::testing::Test {
protected:
    explicit CommandsEndToEndTest(X11Session::Tray tray = X11Session::Tray::Shown)
        : session(QSize(1024, 768), tray) {}

    void SetUp() override {
        // Checked first: without an X session, nothing after this could work.
        ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
        PrepareHome(home);
    }
    QProcess& StartAgent(const QProcessEnvironment& environment) {
        QProcessEnvironment withDesktop = environment;
        // Inserted after the copy, so that it holds whatever environment a test passes in.
        withDesktop.insert(QStringLiteral("MURIVISTA_DESKTOP"), QStringLiteral("x11"));
        return session.Start(QStringLiteral(MURIVISTA_EXECUTABLE),
                             {QStringLiteral("--home"), home.HomePath()}, withDesktop);
    }
    QProcess& StartAgent() { return StartAgent(session.Environment()); }
    Finished Run(const QStringList& command) {
        return RunToEnd(
            session.Start(QStringLiteral(MURIVISTA_EXECUTABLE),
                          QStringList{QStringLiteral("--home"), home.HomePath()} + command,
                          session.Environment()));
    }
    // The picture the agent says is on the desktop, once it answers.
    QString Current() {
        // --current prints the path, the folder and the way of showing on separate lines, and only
        // the first is kept. A failing command gives an empty string, which equals no picture's
        // path, so waits on this go on until the agent answers.
        const Finished current = Run({QStringLiteral("--current")});
        return current.exitCode == 0 ? current.output.section(QLatin1Char('\n'), 0, 0) : QString();
    }
    QString PicturePath(int number) {
        return home.HomeFile(QStringLiteral("pictures/colour%1.png").arg(number));
    }
    bool Shows(int number) {
        // In a screen of 1024 x 768 this pixel is 40 from the left and 47 above the bottom line.
        // `number` has to be 1 to 3.
        const QImage root = session.RootWindow();
        // A corner: a notice may cover the middle.
        return !root.isNull() && Near(root.pixelColor(40, 720), kColours[number - 1], 2);
    }
    // Every window of the program: its notice, or its library window.
    bool AnyWindowShown() const {
        return session.LargestWindow(QStringLiteral("murivista")).has_value();
    }

    X11Session session;
    TestProgram home;
};

// The agent goes 1, 2, 3 forwards, back over 2 to 1, and forwards again to 2 and 3. After the
// third picture the plain order would start over, so the 2 shows that --change goes on from the
// picture returned to.
TEST_F(CommandsEndToEndTest, PreviousTwiceThenChangeTwiceLandsWhereTheHistorySays) {
    QProcess& agent = StartAgent();
    // The start-up change has to be over before the first command, or the two could overlap and
    // shift all the numbers that follow.
    ASSERT_TRUE(WaitUntil([&] { return Current() == PicturePath(1); }, 30000));
    ASSERT_EQ(Run({QStringLiteral("--change")}).exitCode, 0);
    ASSERT_EQ(Run({QStringLiteral("--change")}).exitCode, 0);
    EXPECT_EQ(Current(), PicturePath(3));

    // Each command answers once it is done, so they follow one another.
    const struct {
        const char* command;
        int picture;
    } steps[] = {{"--previous", 2}, {"--previous", 1}, {"--change", 2}, {"--change", 3}};
    for (const auto& step : steps) {
        const Finished done = Run({QString::fromLatin1(step.command)});
        EXPECT_EQ(done.exitCode, 0) << step.command << done.errors.toStdString();
        EXPECT_EQ(Current(), PicturePath(step.picture)) << step.command;
    }
    // The path is known as soon as the command answers, but the root window may be drawn a little
    // later, so this one is polled.
    EXPECT_TRUE(WaitUntil([&] { return Shows(3); }, 20000));
    // The lines end in CR LF and section 1 is the second of them. The number there has a blank on
    // either side.
    EXPECT_EQ(QString::fromLocal8Bit(home.ReadHomeFile(files::Settings))
                  .section(QStringLiteral("\r\n"), 1, 1),
              QStringLiteral(" 3 "));

    // --current tells all three; a picture from outside has no folder.
    const Finished current = Run({QStringLiteral("--current")});
    EXPECT_EQ(current.output, PicturePath(3) + QStringLiteral("\nColours\nCentred On Screen\n"));
    const QString outside = home.HomeFile(QStringLiteral("outside.png"));
    QImage picture(1024, 768, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(outside));
    ASSERT_EQ(Run({QStringLiteral("--set"), outside}).exitCode, 0);
    // The second line is empty as the picture belongs to no folder, but it is still printed, so
    // the lines keep their places. The third is left out of the comparison.
    const QStringList lines = Run({QStringLiteral("--current")}).output.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.mid(0, 2), QStringList({outside, QString()}));
    const Finished missing =
        Run({QStringLiteral("--set"), home.HomeFile(QStringLiteral("none.png"))});
    // The failed --set has to be noticed in the exit code as well as in the message, since scripts
    // see only the former.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains(QLatin1String("no such file")))
        << missing.errors.toStdString();

    ASSERT_EQ(Run({QStringLiteral("--quit")}).exitCode, 0);
    EXPECT_TRUE(agent.waitForFinished(15000));
}

// Commands reach a running agent without a display: from a console or a
// cron job.
TEST_F(CommandsEndToEndTest, CommandsReachARunningAgentWithoutADisplay) {
    // With both variables gone, the command finds neither a display nor a Qt platform named in its
    // environment. The agent itself is started below with the full one.
    QProcessEnvironment console = session.Environment();
    console.remove(QStringLiteral("DISPLAY"));
    console.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const auto runOnConsole = [&](const QString& command) {
        return RunToEnd(session.Start(QStringLiteral(MURIVISTA_EXECUTABLE),
                                      {QStringLiteral("--home"), home.HomePath(), command},
                                      console));
    };
    // Run before there is an agent: --pause makes sense only for a running one, so it fails
    // instead of starting it.
    const Finished notRunning = runOnConsole(QStringLiteral("--pause"));
    EXPECT_EQ(notRunning.exitCode, 1);
    EXPECT_TRUE(notRunning.errors.contains(QLatin1String("not running")));

    QProcess& agent = StartAgent();
    ASSERT_TRUE(WaitUntil([&] { return Current() == PicturePath(1); }, 30000));
    // Only --change moves the picture, so the agent has to be at 2 after the four commands.
    for (const char* command : {"--pause", "--resume", "--current", "--change"}) {
        const Finished done = runOnConsole(QString::fromLatin1(command));
        EXPECT_EQ(done.exitCode, 0) << command << done.errors.toStdString();
    }
    EXPECT_EQ(Current(), PicturePath(2));
    EXPECT_EQ(runOnConsole(QStringLiteral("--quit")).exitCode, 0);
    EXPECT_TRUE(agent.waitForFinished(15000));
    // With none running, a command that would start one says what it lacks.
    const Finished noDisplay = runOnConsole(QStringLiteral("--change"));
    // The message differs from that of --pause above: --change would start an agent, so what stops
    // it is the missing display, not the missing agent.
    EXPECT_EQ(noDisplay.exitCode, 1);
    EXPECT_TRUE(noDisplay.errors.contains(QLatin1String("no display")))
        << noDisplay.errors.toStdString();
}

// The same home and commands on a session without a notification area, where the agent has no
// place for its icon.
class NoTrayEndToEndTest : public CommandsEndToEndTest {
protected:
    NoTrayEndToEndTest() : CommandsEndToEndTest(X11Session::Tray::None) {}
};

// No notification area and no notification server: one box, once per
// home, and the agent answers while it is shown.
TEST_F(NoTrayEndToEndTest, AStartTellsOnceAndTheAgentAnswersMeanwhile) {
    QProcess& agent = StartAgent();
    ASSERT_TRUE(WaitUntil([&] { return AnyWindowShown(); }, 30000)) << "no notice";
    // The box is still open here, so an answer shows that the agent does not wait for it to be
    // dismissed. The start put up picture 1, which makes this change picture 2.
    const Finished change = Run({QStringLiteral("--change")});
    EXPECT_EQ(change.exitCode, 0) << change.errors.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return Shows(2); }, 20000));
    EXPECT_TRUE(AnyWindowShown()) << "the notice stays until dismissed";
    const Finished quit = Run({QStringLiteral("--quit")});
    EXPECT_EQ(quit.exitCode, 0) << quit.errors.toStdString();
    ASSERT_TRUE(agent.waitForFinished(15000));
    // The X server may list the windows for a moment after the process has ended.
    EXPECT_TRUE(WaitUntil([&] { return !AnyWindowShown(); }, 15000));

    QProcess& again = StartAgent();
    // The start-up change goes on from 2 to 3, so the position was kept in the home. Waiting for
    // it also gives the agent time to get through its start before the missing notice is checked.
    ASSERT_TRUE(WaitUntil([&] { return Current() == PicturePath(3); }, 30000));
    EXPECT_FALSE(AnyWindowShown()) << "told once per home";
    EXPECT_EQ(Run({QStringLiteral("--quit")}).exitCode, 0);
    EXPECT_TRUE(again.waitForFinished(15000));
}

// The usual number of the user nobody on Linux, used for the group as well.
constexpr uid_t kNobody = 65534;

// Whether a process of the user nobody can connect to the socket at `path`.
bool NobodyCanConnect(const QByteArray& path) {
    // The child gives up root for good, so the attempt is made in a process of its own and its
    // result comes back as an exit status. The group has to change first, because after setuid the
    // process may no longer do it. _exit ends the child without running the test program's exit
    // handlers or writing out its copied buffers.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts out as zeros and the last byte is never written, so the path stays
        // terminated.
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        ::_exit(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0
                                                                                              : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only a normal exit with 0 means connected; a child ended by a signal counts as no.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Both ways to the agent are tried by nobody and by the owner or are shown to be closed to nobody.
// Picture numbers tell whose request got through: 1 at the start, 2 after the owner's single
// change.
TEST_F(CommandsEndToEndTest, AnotherUserCannotReachTheAgentThroughEitherChannel) {
    // Both setuid in the child and runuser need root.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can run a command as the user nobody";
    }
    QProcess busDaemon;
    QString error;
    // A bus of the test's own, so that the agent's name appears on it and nothing else on the
    // machine is touched. An empty address means that it did not start, with the reason in
    // `error`.
    const QString busAddress = StartSessionBus(busDaemon, error);
    ASSERT_FALSE(busAddress.isEmpty()) << error.toStdString();
    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    QProcess& agent = StartAgent(environment);
    // Current() passes the session's own environment, without the bus address inserted above, so
    // this answer does not rest on the new bus.
    ASSERT_TRUE(WaitUntil([&] { return Current() == PicturePath(1); }, 30000));
    const QByteArray settingsBefore = home.ReadHomeFile(files::Settings);

    const auto runAs = [&](bool asNobody, const QStringList& command,
                           QProcessEnvironment commandEnvironment) {
        // For nobody the whole command becomes the arguments of runuser, after the -- that keeps
        // its options from being read as runuser's. For the owner the first element is the program
        // and the rest its arguments.
        const QStringList nobody = {QStringLiteral("-u"), QStringLiteral("nobody"),
                                    QStringLiteral("--")};
        return RunToEnd(session.Start(asNobody ? QStringLiteral("runuser") : command.first(),
                                      asNobody ? nobody + command : command.mid(1),
                                      commandEnvironment));
    };
    // The bus: the agent's name answers its own user only.
    const Finished names = runAs(
        false,
        {QStringLiteral("dbus-send"), QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
         QStringLiteral("org.freedesktop.DBus.ListNames")},
        environment);
    // The name on the bus may have more after its fixed beginning, so it is looked up in the list
    // instead of being written out here.
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("\"(io\\.github\\.murivista\\.Murivista[^\"]*)\""))
            .match(names.output);
    ASSERT_TRUE(found.hasMatch()) << names.output.toStdString();
    const auto change = [&](bool asNobody) {
        return runAs(asNobody,
                     {QStringLiteral("dbus-send"), QStringLiteral("--session"),
                      QStringLiteral("--print-reply"),
                      QStringLiteral("--dest=") + found.captured(1),
                      QStringLiteral("/io/github/murivista/Murivista"),
                      QStringLiteral("io.github.murivista.Murivista.Change")},
                     environment);
    };
    // The same call is made twice with only the user changed. Its success for the owner shows that
    // nobody's failure was not due to a wrong name, path or method.
    const Finished byNobody = change(true);
    EXPECT_NE(byNobody.exitCode, 0) << byNobody.output.toStdString();
    EXPECT_EQ(Current(), PicturePath(1));
    EXPECT_EQ(change(false).exitCode, 0) << "the owner reaches it";
    EXPECT_EQ(Current(), PicturePath(2));

    // The socket: in a directory only its owner may enter, and the
    // program run as nobody does not even look there.
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // Qt lists sockets only with QDir::System. Exactly one has to be there, so that the connection
    // below is tried on this agent's socket.
    const QStringList sockets =
        QDir(runtime).entryList({QStringLiteral("murivista-*.socket")}, QDir::System | QDir::Files);
    ASSERT_EQ(sockets.size(), 1) << runtime.toStdString();
    EXPECT_FALSE(NobodyCanConnect(QFile::encodeName(QDir(runtime).filePath(sockets[0]))));
    // A QTemporaryDir can be entered by its owner alone, here root. Opened to everyone, it gives
    // the program run as nobody a place for its temporary files, so that it does not fail merely
    // for want of one.
    QTemporaryDir nobodysTemp;
    ::chmod(QFile::encodeName(nobodysTemp.path()).constData(), 01777);
    QProcessEnvironment nobodys = environment;
    nobodys.insert(QStringLiteral("TMPDIR"), nobodysTemp.path());
    // (Commands that start no agent: --change would start one of nobody's.)
    for (const char* command : {"--current", "--pause", "--quit"}) {
        // Runs on the owner's home with the bus address set, so nobody's command has everything
        // the owner's would have except the user.
        const Finished done = runAs(true,
                                    {QStringLiteral(MURIVISTA_EXECUTABLE), QStringLiteral("--home"),
                                     home.HomePath(), QString::fromLatin1(command)},
                                    nobodys);
        EXPECT_NE(done.exitCode, 0) << command;
    }
    // A --change from nobody would have moved the picture and a --quit would have ended the agent,
    // so both are looked at.
    EXPECT_EQ(Current(), PicturePath(2));
    EXPECT_EQ(agent.state(), QProcess::Running);
    EXPECT_NE(home.ReadHomeFile(files::Settings), settingsBefore) << "changed by its owner only";

    // The agent is ended before the bus it is connected to, so that it does not lose the
    // connection while running.
    EXPECT_EQ(Run({QStringLiteral("--quit")}).exitCode, 0);
    EXPECT_TRUE(agent.waitForFinished(15000));
    EndProcess(busDaemon);
}

} // namespace
} // namespace murivista::test
