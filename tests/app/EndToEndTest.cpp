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
#include <QtEndian>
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

bool ShowsPicture(const QImage& root, const QColor& left, const QColor& right) {
    return !root.isNull() && Near(root.pixelColor(100, 400), left, 2) &&
           Near(root.pixelColor(900, 400), right, 2) && Near(root.pixelColor(600, 700), right, 2);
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

// The home once nothing is being written in it: no temporary of a save is
// there, and both wallpaper bitmaps are written to their last byte (a
// bitmap's header gives its full size).
std::optional<QStringList> SettledHomeState(const TestProgram& home) {
    for (const char* bitmap : {"murivista.bmp", "murivista.next.bmp"}) {
        QFile file(home.HomeFile(QString::fromLatin1(bitmap)));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray header = file.read(6);
        if (header.size() < 6 || !header.startsWith("BM") ||
            qFromLittleEndian<quint32>(header.constData() + 2) != file.size()) {
            return std::nullopt;
        }
    }
    QStringList state = HomeState(home.HomePath());
    if (!state.filter(QStringLiteral(".murivista-")).isEmpty()) {
        return std::nullopt;
    }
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
        if (!process.waitForFinished(kPatientWaitMs)) {
            return {};
        }
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
    }

    X11Session session;
    TestProgram home;
};

TEST_F(EndToEndTest, AgentChangesTheWallpaperShowsItsIconAndExitsFromItsMenu) {
    QProcess& agent = Start();

    ASSERT_TRUE(WaitUntil([&] { return SettingsLines(home).value(1) == QStringLiteral(" 2 "); }))
        << "config.cfg: " << home.ReadHomeFile(files::Settings).toStdString();
    EXPECT_EQ(SettingsLines(home).value(0), QStringLiteral(" 1 "));
    EXPECT_TRUE(WaitUntil([&] { return ShowsSecondPicture(session.RootWindow()); }))
        << "the root window does not show the picture";
    const std::optional<ShownWindow> icon = WaitForAgentIcon(session);
    ASSERT_TRUE(icon) << "no icon in the tray";

    // The next wallpaper is made ahead beside the bitmap.
    const QString prepared = home.HomeFile(QStringLiteral("murivista.next.bmp"));
    std::optional<QStringList> before;
    ASSERT_TRUE(WaitUntil([&] { return (before = SettledHomeState(home)).has_value(); }))
        << "the wallpaper and the next one were not written";

    // A second start hands over to this one, which opens its library
    // window; nothing in the home changes.
    QProcess& second = Start();
    ASSERT_TRUE(second.waitForFinished(kPatientWaitMs));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(agent.state(), QProcess::Running);
    ASSERT_TRUE(WaitUntil([&] { return LibraryWindow(session).has_value(); }))
        << "the library window did not open";
    // The window writes the library again as it shows it; the same bytes.
    EXPECT_TRUE(WaitUntil([&] { return SettledHomeState(home) == before; }))
        << "the home now holds:\n"
        << HomeState(home.HomePath()).join(QLatin1Char('\n')).toStdString() << "\nwhere it held:\n"
        << before->join(QLatin1Char('\n')).toStdString();
    const QImage beforeMenu = session.RootWindow();
    PressKeys(session, "alt+f");
    ASSERT_TRUE(WaitForPopUp(session, beforeMenu)) << "the File menu did not open";
    PressKeys(session, "x");
    ASSERT_TRUE(WaitUntil([&] { return !LibraryWindow(session).has_value(); }))
        << "the library window did not close";

    // "E&xit" from the icon's menu.
    const std::optional<QRect> menu = OpenAgentMenu(session, *icon);
    ASSERT_TRUE(menu) << "the menu did not open";
    SaveMenuScreenshot(session.RootWindow(), icon->area, *menu);
    PressKeys(session, "x");
    ASSERT_TRUE(agent.waitForFinished(kPatientWaitMs)) << "the agent did not end";
    EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    // The unloading ran: the history was written, the prepared bitmap kept
    // for the next start with a note of what it shows.
    EXPECT_TRUE(home.HomeFileExists(files::ShownList));
    EXPECT_TRUE(QFileInfo::exists(prepared));
    EXPECT_TRUE(home.HomeFileExists(QStringLiteral("murivista.next.txt")));
    EXPECT_EQ(SettingsLines(home).value(1), QStringLiteral(" 2 "));
    EXPECT_FALSE(session.TrayIcon(QStringLiteral("murivista")).has_value());
}

TEST_F(EndToEndTest, RemoteCommandsChangeTheWallpaperAndEndTheAgent) {

    const Finished none = RunToEnd({QStringLiteral("--quit")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.errors.contains(QStringLiteral("Murivista is not running")))
        << none.errors.toStdString();

    // With no agent, --change starts one: its start-up change shows the
    // second picture, and the command the first again.
    QProcess& agent = Start({QStringLiteral("--change")});
    ASSERT_TRUE(WaitUntil([&] { return SettingsLines(home).value(1) == QStringLiteral(" 1 "); }))
        << "config.cfg: " << home.ReadHomeFile(files::Settings).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return ShowsPicture(session.RootWindow(), Left1, Right1); }));
    EXPECT_EQ(agent.state(), QProcess::Running);
    ASSERT_TRUE(WaitForAgentIcon(session));

    const Finished change = RunToEnd({QStringLiteral("--change")});
    EXPECT_EQ(change.exitCode, 0) << change.errors.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return ShowsSecondPicture(session.RootWindow()); }))
        << "--change did not change the wallpaper";
    EXPECT_EQ(SettingsLines(home).value(1), QStringLiteral(" 2 "));

    ASSERT_FALSE(home.HomeFileExists(files::ShownList));
    const Finished quit = RunToEnd({QStringLiteral("--quit")});
    EXPECT_EQ(quit.exitCode, 0) << quit.errors.toStdString();
    // --quit returns once the agent has unloaded and given up the home.
    EXPECT_TRUE(home.HomeFileExists(files::ShownList));
    EXPECT_FALSE(home.HomeFileExists(QStringLiteral("murivista.lock")));
    ASSERT_TRUE(agent.waitForFinished(kPatientWaitMs));
    EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    EXPECT_FALSE(session.TrayIcon(QStringLiteral("murivista")).has_value());
}

// The session ends the agent with SIGTERM at logout: it unloads as Exit
// does and keeps the next wallpaper made for the next start.
TEST_F(EndToEndTest, TheSessionsEndUnloadsTheAgentAndKeepsTheNextWallpaper) {
    const QString note = QStringLiteral("murivista.next.txt");

    QProcess& agent = Start();
    ASSERT_TRUE(WaitUntil([&] { return ShowsSecondPicture(session.RootWindow()); }));
    ASSERT_TRUE(
        WaitUntil([&] { return home.HomeFileExists(QStringLiteral("murivista.next.bmp")); }));
    agent.terminate();
    ASSERT_TRUE(agent.waitForFinished(kPatientWaitMs));
    EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    EXPECT_TRUE(home.HomeFileExists(files::ShownList));
    EXPECT_FALSE(home.HomeFileExists(QStringLiteral("murivista.lock")));
    ASSERT_TRUE(home.HomeFileExists(note));

    // The next start shows the picture after the second: the first.
    QProcess& next = Start();
    EXPECT_TRUE(WaitUntil([&] { return ShowsPicture(session.RootWindow(), Left1, Right1); }));
    EXPECT_TRUE(WaitUntil([&] { return SettingsLines(home).value(1) == QStringLiteral(" 1 "); }));
    EXPECT_FALSE(home.HomeFileExists(note)) << "read once";
    next.terminate();
    EXPECT_TRUE(next.waitForFinished(kPatientWaitMs));
}

// With no agent running, --settings starts one and opens its library window.
TEST_F(EndToEndTest, SettingsWithNoAgentStartsOneWithTheLibraryWindowOpen) {
    QProcess& agent = Start({QStringLiteral("--settings")});
    EXPECT_TRUE(WaitUntil([&] { return LibraryWindow(session).has_value(); }))
        << "the library window did not open";
    EXPECT_EQ(agent.state(), QProcess::Running);
    agent.terminate();
    EXPECT_TRUE(agent.waitForFinished(kPatientWaitMs));
}

// Logout on the first run, with the greeting open over the start-up: the
// greeting and the options after it close as Cancel would, and the agent
// unloads as Exit does, whichever of the session's signals ends it.
class SessionEndTest : public EndToEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(SessionEndTest, ClosesTheOpenBoxAndUnloadsWithoutTheStartUpChange) {
    ASSERT_TRUE(QFile::remove(home.HomeFile(files::Settings))); // the first run
    QProcess& agent = Start();
    ASSERT_TRUE(WaitUntil([&] {
        return session.LargestWindow(QStringLiteral("murivista")).has_value();
    })) << "the greeting did not show";
    const QByteArray defaults = home.ReadHomeFile(files::Settings); // written before it
    ASSERT_EQ(::kill(static_cast<pid_t>(agent.processId()), GetParam()), 0);
    ASSERT_TRUE(agent.waitForFinished(kPatientWaitMs)) << "still running after the signal";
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
