#include "app/AgentSession.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

const QColor Left1(200, 30, 40), Right1(30, 60, 200);
const QColor Left2(40, 160, 60), Right2(230, 200, 30);

// A picture as large as the virtual screen, in two halves, so that the root
// window shows it whole.
void AddPicture(TestProgram& home, qint16 folder, const QColor& left, const QColor& right) {
    Program& program = home.program();
    const qint16 slot = program.library().FolderAt(folder).PictureCount() + 1;
    const QString path = home.HomeFile(QStringLiteral("pictures/picture%1.png").arg(slot));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(1024, 768, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 512, 768, left);
    painter.fillRect(512, 0, 512, 768, right);
    painter.end();
    ASSERT_TRUE(picture.save(path));
    Picture entry = Picture::FromPath(path, slot);
    ASSERT_TRUE(
        picture.scaled(32, 32).save(ThumbnailFilePath(program.Home(), entry.ThumbFile), "BMP"));
    program.library().AppendPicture(folder, entry);
}

// Two pictures; the first is on the desktop, so the start-up change shows
// the second.
void PrepareHome(TestProgram& home) {
    Program& program = home.program();
    MakeThumbnailDir(program.Home());
    const qint16 folder = program.library().AppendFolder(QStringLiteral("Test pictures"));
    AddPicture(home, folder, Left1, Right1);
    AddPicture(home, folder, Left2, Right2);
    ASSERT_TRUE(SaveLibrary(program));
    ReadSettings(program); // the first-run values
    Settings& settings = program.settings();
    settings.ShowInOrder = true;
    settings.NoRepeat = false;
    settings.ChangeOnStartup = true;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    settings.ShowInTrayMenu = true;
    program.positions().CurrentFolder = 1;
    program.positions().CurrentPicture = 1;
    WriteSettings(program);
}

QStringList SettingsLines(const TestProgram& home) {
    return QString::fromLocal8Bit(home.ReadHomeFile(files::Settings)).split(QStringLiteral("\r\n"));
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

bool ShowsPicture(const QImage& root, const QColor& left, const QColor& right) {
    return !root.isNull() && Near(root.pixelColor(100, 400), left) &&
           Near(root.pixelColor(900, 400), right) && Near(root.pixelColor(600, 700), right);
}

bool ShowsSecondPicture(const QImage& root) {
    return ShowsPicture(root, Left2, Right2);
}

// Every file of the home with its size and content.
QStringList HomeState(const QString& path) {
    QStringList state;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile file(info.filePath());
        const QByteArray hash =
            file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                : QByteArray("unreadable");
        state.append(QStringLiteral("%1 %2 %3")
                         .arg(info.filePath())
                         .arg(info.size())
                         .arg(QString::fromLatin1(hash)));
    }
    state.sort();
    return state;
}

void SaveMenuScreenshot(const QImage& screen, const QRect& icon, const QRect& menu) {
    const QString target = qEnvironmentVariable("MURIVISTA_TRAY_SCREENSHOT");
    if (target.isEmpty()) {
        return;
    }
    const QRect area = icon.united(menu).adjusted(-160, -8, 8, 40).intersected(screen.rect());
    EXPECT_TRUE(screen.copy(area).save(target)) << target.toStdString();
}

// What a later start of the program ended with.
struct Finished {
    int exitCode = -1;
    QString errors;
};

// A private X session with a tray, and a home of two pictures for the agent.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
        PrepareHome(home);
    }
    QProcess& Start(const QStringList& commands = {}) {
        return StartAgent(session, home.HomePath(), commands);
    }
    // Runs a later start of the program to its end.
    Finished RunToEnd(const QStringList& commands) {
        QProcess& process = Start(commands);
        if (!process.waitForFinished(30000)) {
            return {};
        }
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
    }

    X11Session session;
    TestProgram home;
};

TEST_F(EndToEndTest, AgentChangesTheWallpaperShowsItsIconAndExitsFromItsMenu) {
    QProcess& agent = Start();

    ASSERT_TRUE(
        WaitUntil([&] { return SettingsLines(home).value(1) == QStringLiteral(" 2 "); }, 20000))
        << "config.cfg: " << home.ReadHomeFile(files::Settings).toStdString();
    EXPECT_EQ(SettingsLines(home).value(0), QStringLiteral(" 1 "));
    EXPECT_TRUE(WaitUntil([&] { return ShowsSecondPicture(session.RootWindow()); }, 20000))
        << "the root window does not show the picture";
    const std::optional<QRect> icon = WaitForAgentIcon(session);
    ASSERT_TRUE(icon) << "no icon in the tray";

    // The next wallpaper is made ahead beside the bitmap.
    const QString prepared = home.HomeFile(QStringLiteral("murivista.next.bmp"));
    EXPECT_TRUE(WaitUntil([&] { return QFileInfo::exists(prepared); }, 20000));

    // A second start hands over to this one, which opens its library
    // window; nothing in the home changes.
    const QStringList before = HomeState(home.HomePath());
    QProcess& second = Start();
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(agent.state(), QProcess::Running);
    const auto libraryWindowOpen = [&] {
        const std::optional<QRect> window = session.LargestWindow(QStringLiteral("murivista"));
        return window && window->width() >= 523 && window->height() >= 271;
    };
    ASSERT_TRUE(WaitUntil(libraryWindowOpen, 20000)) << "the library window did not open";
    EXPECT_EQ(HomeState(home.HomePath()), before);
    session.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+f")});
    QThread::msleep(300);
    session.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("x")});
    ASSERT_TRUE(WaitUntil([&] { return !libraryWindowOpen(); }, 15000))
        << "the library window did not close";

    // "E&xit" from the icon's menu.
    const std::optional<QRect> menu = OpenAgentMenu(session, *icon);
    ASSERT_TRUE(menu) << "the menu did not open";
    QThread::msleep(300); // let it paint
    SaveMenuScreenshot(session.RootWindow(), *icon, *menu);
    session.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("x")});
    ASSERT_TRUE(agent.waitForFinished(15000)) << "the agent did not end";
    EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    // The unloading ran: the history was written, the prepared bitmap kept
    // for the next start with a note of what it shows.
    EXPECT_TRUE(home.HomeFileExists(files::ShownList));
    EXPECT_TRUE(QFileInfo::exists(prepared));
    EXPECT_TRUE(home.HomeFileExists(QStringLiteral("murivista.next.txt")));
    EXPECT_EQ(SettingsLines(home).value(1), QStringLiteral(" 2 "));
    EXPECT_FALSE(session.TrayIconArea(QStringLiteral("murivista")).has_value());
}

TEST_F(EndToEndTest, RemoteCommandsChangeTheWallpaperAndEndTheAgent) {

    const Finished none = RunToEnd({QStringLiteral("--quit")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.errors.contains(QStringLiteral("Murivista is not running")))
        << none.errors.toStdString();

    // With no agent, --change starts one: its start-up change shows the
    // second picture, and the command the first again.
    QProcess& agent = Start({QStringLiteral("--change")});
    ASSERT_TRUE(
        WaitUntil([&] { return SettingsLines(home).value(1) == QStringLiteral(" 1 "); }, 20000))
        << "config.cfg: " << home.ReadHomeFile(files::Settings).toStdString();
    EXPECT_TRUE(
        WaitUntil([&] { return ShowsPicture(session.RootWindow(), Left1, Right1); }, 20000));
    EXPECT_EQ(agent.state(), QProcess::Running);
    ASSERT_TRUE(WaitForAgentIcon(session));

    const Finished change = RunToEnd({QStringLiteral("--change")});
    EXPECT_EQ(change.exitCode, 0) << change.errors.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return ShowsSecondPicture(session.RootWindow()); }, 20000))
        << "--change did not change the wallpaper";
    EXPECT_EQ(SettingsLines(home).value(1), QStringLiteral(" 2 "));

    ASSERT_FALSE(home.HomeFileExists(files::ShownList));
    const Finished quit = RunToEnd({QStringLiteral("--quit")});
    EXPECT_EQ(quit.exitCode, 0) << quit.errors.toStdString();
    // --quit returns once the agent has unloaded and given up the home.
    EXPECT_TRUE(home.HomeFileExists(files::ShownList));
    EXPECT_FALSE(home.HomeFileExists(QStringLiteral("murivista.lock")));
    ASSERT_TRUE(agent.waitForFinished(15000));
    EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    EXPECT_FALSE(session.TrayIconArea(QStringLiteral("murivista")).has_value());
}

// The session ends the agent with SIGTERM at logout: it unloads as Exit
// does and keeps the next wallpaper made for the next start.
TEST_F(EndToEndTest, TheSessionsEndUnloadsTheAgentAndKeepsTheNextWallpaper) {
    const QString note = QStringLiteral("murivista.next.txt");

    QProcess& agent = Start();
    ASSERT_TRUE(WaitUntil([&] { return ShowsSecondPicture(session.RootWindow()); }, 20000));
    ASSERT_TRUE(WaitUntil([&] { return home.HomeFileExists(QStringLiteral("murivista.next.bmp")); },
                          20000));
    agent.terminate();
    ASSERT_TRUE(agent.waitForFinished(15000));
    EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    EXPECT_TRUE(home.HomeFileExists(files::ShownList));
    EXPECT_FALSE(home.HomeFileExists(QStringLiteral("murivista.lock")));
    ASSERT_TRUE(home.HomeFileExists(note));

    // The next start shows the picture after the second: the first.
    QProcess& next = Start();
    EXPECT_TRUE(
        WaitUntil([&] { return ShowsPicture(session.RootWindow(), Left1, Right1); }, 20000));
    EXPECT_TRUE(
        WaitUntil([&] { return SettingsLines(home).value(1) == QStringLiteral(" 1 "); }, 20000));
    EXPECT_FALSE(home.HomeFileExists(note)) << "read once";
    next.terminate();
    EXPECT_TRUE(next.waitForFinished(15000));
}

// With no agent running, --settings starts one and opens its library window.
TEST_F(EndToEndTest, SettingsWithNoAgentStartsOneWithTheLibraryWindowOpen) {
    QProcess& agent = Start({QStringLiteral("--settings")});
    EXPECT_TRUE(WaitUntil(
        [&] {
            const std::optional<QRect> window = session.LargestWindow(QStringLiteral("murivista"));
            return window && window->width() >= 523 && window->height() >= 271;
        },
        20000))
        << "the library window did not open";
    EXPECT_EQ(agent.state(), QProcess::Running);
    agent.terminate();
    EXPECT_TRUE(agent.waitForFinished(15000));
}

// Logout on the first run, with the greeting open over the start-up: the
// greeting and the options after it close as Cancel would, and the agent
// unloads as Exit does, whichever of the session's signals ends it.
class SessionEndTest : public EndToEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(SessionEndTest, ClosesTheOpenBoxAndUnloadsWithoutTheStartUpChange) {
    ASSERT_TRUE(QFile::remove(home.HomeFile(files::Settings))); // the first run
    QProcess& agent = Start();
    ASSERT_TRUE(WaitUntil(
        [&] { return session.LargestWindow(QStringLiteral("murivista")).has_value(); }, 20000))
        << "the greeting did not show";
    const QByteArray defaults = home.ReadHomeFile(files::Settings); // written before it
    ASSERT_EQ(::kill(static_cast<pid_t>(agent.processId()), GetParam()), 0);
    ASSERT_TRUE(agent.waitForFinished(15000)) << "still running after the signal";
    EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    EXPECT_TRUE(home.HomeFileExists(files::ShownList));
    EXPECT_FALSE(home.HomeFileExists(QStringLiteral("murivista.lock")));
    EXPECT_EQ(home.ReadHomeFile(files::Settings), defaults) << "no start-up change";
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndTest, ::testing::Values(SIGHUP, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGHUP ? "Hangup" : "Interrupt");
                         });

} // namespace
} // namespace murivista::test
