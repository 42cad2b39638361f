/*
 * Runs the tray agent from start-up to exit and checks what it leaves in the settings file, on the
 * desktop, on the timer and on the tray icon. A test first prepares a home, or leaves it out to
 * get a first run, then sets hooks, expected messages and icon state, and calls StartUp last,
 * because StartUp acts on all of them. The desktop, timer, icon and prompter of the fixture record
 * what they are told, and the assertions read those records. Positions count from 1, and a current
 * picture of 0 means that none has been shown yet.
 */
#include "dialogs/Options.h"
#include "tray/AgentFixture.h"

#include <QCheckBox>
#include <QFileInfo>

namespace murivista::test {
namespace {

class StartUpTest : public AgentFixture {};

TEST_F(StartUpTest, ChangesAtStartUpAndStartsTheTimer) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) {
        s.ChangeOnStartup = true;
        s.ChangeOnTimer = true;
    });
    ASSERT_TRUE(agent.StartUp());

    EXPECT_TRUE(program().flags().InTray);
    EXPECT_EQ(program().positions().CurrentFolder, 1);
    EXPECT_EQ(program().positions().CurrentPicture, 1);
    // The positions are on disk as soon as the start-up change is done, as numbers with a space on
    // either side.
    EXPECT_EQ(SettingsLine(1), QStringLiteral(" 1 "));
    EXPECT_EQ(SettingsLine(2), QStringLiteral(" 1 "));
    ASSERT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(t.desktop.calls[0].path, t.HomeFile(files::Wallpaper));
    EXPECT_EQ(QImage(t.HomeFile(files::Wallpaper)).pixelColor(0, 0), QColor(Qt::red));
    // The timer ticks once a second, and the agent counts the ticks up to the user's interval
    // itself.
    EXPECT_EQ(t.timer.interval, 1000);
    EXPECT_EQ(icon.adds, 1);
    EXPECT_EQ(icon.tip, QStringLiteral("Murivista"));
    EXPECT_FALSE(icon.icon.isNull());
    // The previews show the picture now on the desktop and the next one.
    EXPECT_EQ(CentreColour(agent.Preview()), QColor(Qt::red));
    EXPECT_EQ(CentreColour(agent.NextPicture()), QColor(Qt::green));
    EXPECT_EQ(quits, 0);
}

TEST_F(StartUpTest, WithoutStartUpChangeOnlyChoosesTheNextPicture) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) { s.ChangeOnStartup = false; });
    // StartUp has to make the directory again, so it is taken away after the home is prepared.
    QDir(t.HomeFile(files::ThumbnailDirectory)).removeRecursively();
    ASSERT_TRUE(agent.StartUp());
    EXPECT_TRUE(QFileInfo(t.HomeFile(files::ThumbnailDirectory)).isDir());
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_EQ(program().positions().CurrentPicture, 0);
    // The next picture is chosen although none is current, so the preview and the first change
    // have one to use.
    EXPECT_EQ(program().positions().NextPicture, 1);
    EXPECT_EQ(t.timer.interval, 0);
    EXPECT_EQ(icon.adds, 1);
}

TEST_F(StartUpTest, RemovesWhatInterruptedSavesLeftBehind) {
    PrepareHome({Qt::red}, [](Settings& s) { s.ChangeOnStartup = false; });
    t.WriteHomeFile(QStringLiteral("Folders.wal.murivista-k3J9aQ"), "half a library");
    ASSERT_TRUE(agent.StartUp());
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("Folders.wal.murivista-k3J9aQ")));
}

TEST_F(StartUpTest, FirstRunGreetsShowsTheOptionsAndKeepsDefaultsOnCancel) {
    // An empty library: the start-up chooses the next picture, and so does
    // the start-up change, but the user is told once.
    t.prompter.ExpectMessage(WelcomeMessage());
    t.prompter.ExpectMessage(NoPicturesMessage());
    // The hook runs in the middle of StartUp, so these checks see the state at the moment the
    // options open. It returns without touching the settings, which amounts to Cancel.
    onOptions = [&] {
        EXPECT_EQ(t.prompter.Messages().size(), 1) << "the greeting comes first";
        EXPECT_TRUE(t.HomeFileExists(files::Settings)) << "defaults written before";
    };
    ASSERT_TRUE(agent.StartUp());
    EXPECT_EQ(events, QStringList{QStringLiteral("options")});
    // The first-run values, as plain text, except for the positions that the
    // start-up change wrote back.
    EXPECT_EQ(SettingsLine(3), QStringLiteral("True"));
    EXPECT_EQ(SettingsLine(8), QStringLiteral(" 60 "));
    EXPECT_EQ(SettingsLine(16), QStringLiteral(" 700 "));
    EXPECT_TRUE(program().settings().ChangeOnStartup);
    EXPECT_TRUE(t.desktop.calls.isEmpty());
}

TEST_F(StartUpTest, FirstRunOptionsOkStoresTheChoice) {
    t.prompter.ExpectMessage(WelcomeMessage());
    // OK writes the settings, which chooses the next picture in an empty
    // library once more than on Cancel: still told once.
    t.prompter.ExpectMessage(NoPicturesMessage());
    // A real dialog is worked inside the hook, so StartUp goes on with the settings that OK has
    // just stored.
    onOptions = [&] {
        Options dialog(program(), nullptr);
        dialog.findChild<QCheckBox*>(QStringLiteral("startupChange"))->setChecked(false);
        dialog.Command1_Click();
    };
    ASSERT_TRUE(agent.StartUp());
    EXPECT_FALSE(program().settings().ChangeOnStartup);
    EXPECT_EQ(SettingsLine(6), QStringLiteral("False"));
}

TEST_F(StartUpTest, WithoutNotificationAreaTellsOnceAndKeepsWorking) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) {
        s.ChangeOnStartup = true;
        s.ChangeOnTimer = true;
    });
    // This has to be set before StartUp, which is where the agent finds out and tells the user.
    icon.available = false;
    t.prompter.ExpectMessage(NoNotificationAreaMessage());
    ASSERT_TRUE(agent.StartUp());
    EXPECT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(t.timer.interval, 1000);
    EXPECT_EQ(quits, 0);
    // The timer goes on changing without another word.
    program().settings().ChangeInterval = 1;
    // With an interval of 1, sixty ticks of 1000 ms make one change: the calls go from the 1 of
    // the start-up to 2.
    for (int i = 0; i < 60; ++i) {
        agent.Timer1_Timer();
    }
    EXPECT_EQ(t.desktop.calls.size(), 2);
}

TEST_F(StartUpTest, ExitUnloadsAndEndsOnce) {
    PrepareHome({Qt::red, Qt::green}, [](Settings& s) {
        s.ChangeOnStartup = false;
        s.ChangeOnTimer = true;
    });
    ASSERT_TRUE(agent.StartUp());
    // The list must be missing here, or finding it after the exit would not show that the exit
    // wrote it.
    ASSERT_FALSE(t.HomeFileExists(files::ShownList));
    agent.mnuExit_Click();
    // The history is written even without never-repeat.
    EXPECT_EQ(t.ReadHomeFile(files::ShownList), CrLfLines({" 0 ", " 0 "}));
    EXPECT_EQ(program().library().FolderCount(), 0);
    EXPECT_EQ(icon.removes, 1);
    EXPECT_EQ(t.timer.interval, 0);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(agent.Ended());
    // The exit has already unloaded the agent, so this second call must not take the icon away
    // again.
    agent.Unload();
    EXPECT_EQ(icon.removes, 1) << "unloading happens once";
}

TEST_F(StartUpTest, ExitClosesTheLibraryWindowFirstAndWaitsWhileItRefuses) {
    PrepareHome({Qt::red}, [](Settings& s) { s.ChangeOnStartup = false; });
    RecordingLibraryWindow window;
    agent.SetLibraryWindow(&window);
    ASSERT_TRUE(agent.StartUp());
    window.Open();
    window.refuseClose = true;
    agent.mnuExit_Click();
    // A refused close is counted too. The exit stops there, before the icon goes or the program
    // ends, so the user can try again.
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(icon.removes, 0);
    window.refuseClose = false;
    agent.mnuExit_Click();
    EXPECT_EQ(window.closes, 2);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(icon.removes, 1);
}

TEST_F(StartUpTest, SecondStartOpensTheLibraryWindowOnceStartedUp) {
    PrepareHome({Qt::red}, [](Settings& s) { s.ChangeOnStartup = false; });
    RecordingLibraryWindow window;
    agent.SetLibraryWindow(&window);
    agent.SecondStartRequested();
    EXPECT_EQ(window.opens, 0) << "not before the start-up has run";
    ASSERT_TRUE(agent.StartUp());
    // The early request was kept, not dropped: StartUp itself opens the window for it, and later
    // requests open it at once.
    EXPECT_EQ(window.opens, 1);
    agent.SecondStartRequested();
    EXPECT_EQ(window.opens, 2);
}

} // namespace
} // namespace murivista::test
