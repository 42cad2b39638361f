/*
 * Tests the tray menu and the ways a wallpaper change is started from it: a double click, the menu
 * item and the timer. Each test prepares a small library through the fixture, drives the agent by
 * calling its handlers directly, and then reads the results from the recorded desktop calls, the
 * positions, the files in the home and the sounds played. Nothing waits for real time, as each
 * call of the timer handler counts as one tick. The flags and settings are changed in place
 * between calls, to show that the agent looks at them anew.
 */
#include "render/ThumbnailCache.h"
#include "tray/AgentFixture.h"

#include <QFile>

namespace murivista::test {
namespace {

using ChangeTest = AgentFixture;

TEST_F(ChangeTest, MenuHasItsElevenItemsInOrder) {
    StartWithTwoPictures();
    const QList<QAction*> items = agent.mnuSystemTray().actions();
    ASSERT_EQ(items.size(), 11);
    // In menu order, so an index here is also the position that the checks below use.
    const char* names[] = {"WSetup", "mnuOptions2", "None2",       "None3", "CurPic1", "None",
                           "None5",  "NextPic1",    "mnuChangeTo", "None4", "mnuExit"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(names[i])) << i;
    }
    for (const int separator : {2, 5, 9}) {
        EXPECT_TRUE(items[separator]->isSeparator()) << separator;
    }
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Wallpaper Settings"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Options"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("Current Picture"));
    EXPECT_EQ(items[6]->text(), QStringLiteral("Next Picture"));
    EXPECT_EQ(items[8]->text(), QStringLiteral("&Change To"));
    EXPECT_EQ(items[10]->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(items[3]->isEnabled());
    EXPECT_FALSE(items[6]->isEnabled());
    // The previews became pictures that cannot be chosen.
    EXPECT_FALSE(items[4]->isEnabled());
    EXPECT_FALSE(items[7]->isEnabled());
    EXPECT_FALSE(items[4]->icon().isNull());
    EXPECT_TRUE(items[4]->text().isEmpty());
    // No library window wired in: nothing to open.
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(items[10]->isEnabled());
}

TEST_F(ChangeTest, PreviewsShowAtTheirOwnSizeWithThePlaceholderForMissingThumbnails) {
    StartWithTwoPictures();
    EXPECT_EQ(agent.NextPicture().size(), QSize(32, 32));
    EXPECT_EQ(CentreColour(agent.NextPicture()), QColor(Qt::red));
    // The thumbnail goes only after the start, so the preview changes when LoadIntoMenu reads it
    // again and not before.
    QFile::remove(ThumbnailFilePath(program().Home(), PictureAt(1, 1).ThumbFile));
    agent.LoadIntoMenu();
    const QImage placeholder = FixedPictureImage(program().Home(), FixedPicture::NoThumbnail);
    ASSERT_FALSE(placeholder.isNull());
    EXPECT_EQ(agent.NextPicture().size(), placeholder.size());
    // Both images are brought to one format, so that a difference in how they are stored does not
    // count, only the pixels.
    EXPECT_EQ(agent.NextPicture().toImage().convertToFormat(QImage::Format_ARGB32),
              placeholder.convertToFormat(QImage::Format_ARGB32));
    // No current picture yet: the placeholder as well.
    EXPECT_EQ(agent.Preview().size(), placeholder.size());
}

TEST_F(ChangeTest, DoubleClickChangesOnlyWhileInTray) {
    StartWithTwoPictures();
    // With the flag off, the double click must leave the desktop, the position and the bytes of
    // the settings file as they were.
    program().flags().InTray = false;
    const QByteArray settingsBefore = t.ReadHomeFile(files::Settings);
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_EQ(program().positions().CurrentPicture, 0);
    EXPECT_EQ(t.ReadHomeFile(files::Settings), settingsBefore);
    // The message is recorded even when it is not acted on.
    EXPECT_EQ(agent.LastTrayMessage(), WM_LBUTTONDBLCLK);

    program().flags().InTray = true;
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    ASSERT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(program().positions().CurrentPicture, 1);
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(t.desktop.calls.size(), 2);
    // The first double click showed picture 1, the red one, and the second went on to picture 2,
    // the green one.
    EXPECT_EQ(QImage(t.HomeFile(files::Wallpaper)).pixelColor(0, 0), QColor(Qt::green));
    // Other mouse messages do nothing.
    agent.HandleTrayMessage(512);
    agent.HandleTrayMessage(513);
    EXPECT_EQ(t.desktop.calls.size(), 2);
}

TEST_F(ChangeTest, RightClickRefreshesAndPopsUpOnlyWhileInTray) {
    StartWithTwoPictures();
    agent.mnuChangeTo_Click(); // red now, green next
    // Changed behind the menu's back: the next popup shows it.
    program().positions().NextPicture = 1;
    // The preview was green after the change. The popup reads the position again before it shows,
    // so the preview is now picture 1, red.
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_EQ(icon.popUps, 1);
    EXPECT_EQ(CentreColour(agent.NextPicture()), QColor(Qt::red));

    program().flags().InTray = false;
    // No popup is asked for, but the message still updates the items and disables them. The next
    // one, with the flag on again, enables them.
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_EQ(icon.popUps, 1);
    // A host that shows the menu itself shows one that does nothing.
    for (const int position : {1, 8, 10}) {
        EXPECT_FALSE(Item(position)->isEnabled()) << position;
    }
    program().flags().InTray = true;
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_EQ(icon.popUps, 2);
    EXPECT_TRUE(Item(8)->isEnabled());
}

TEST_F(ChangeTest, WithoutPreviewsTheMenuHidesThemAndOffersTheNextWallpaper) {
    StartWithTwoPictures([](Settings& s) { s.ShowInTrayMenu = false; });
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_EQ(icon.popUps, 1);
    // These are the two captions, the two previews and the separator between them. The separator
    // at 2 stays, so the change item is still set apart from the items above it.
    for (const int position : {3, 4, 5, 6, 7}) {
        EXPECT_FALSE(Item(position)->isVisible()) << position;
    }
    EXPECT_TRUE(Item(2)->isVisible());
    EXPECT_EQ(Item(8)->text(), QStringLiteral("&Next Wallpaper"));

    // Only the setting is changed; the popup that follows brings the items and the text back
    // without a restart.
    program().settings().ShowInTrayMenu = true;
    agent.HandleTrayMessage(WM_RBUTTONUP);
    EXPECT_TRUE(Item(4)->isVisible());
    EXPECT_EQ(Item(8)->text(), QStringLiteral("&Change To"));
}

TEST_F(ChangeTest, CallbacksDuringACallbackAreDropped) {
    StartWithTwoPictures();
    int nested = 0;
    t.pump.onCall = [&](int) {
        // The pump calls back in the middle of a change. Only the first call sends the nested
        // messages, so that they are tried just once.
        if (nested++ == 0) {
            agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
            agent.HandleTrayMessage(WM_RBUTTONUP);
        }
    };
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    // One call means that the outer change ran to its end and the nested double click started none
    // of its own.
    EXPECT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(icon.popUps, 0);
    // A dropped message is still remembered as the last one, so this is the nested right click and
    // not the outer double click.
    EXPECT_EQ(agent.LastTrayMessage(), WM_RBUTTONUP);
    // The hook is taken away so that the next double click runs without nested messages and shows
    // whether a new change is accepted.
    t.pump.onCall = nullptr;
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(t.desktop.calls.size(), 2) << "the busy flag was cleared";
}

TEST_F(ChangeTest, ChangeMarksTheHistoryWritesSettingsAndPlaysTheSound) {
    StartWithTwoPictures([](Settings& s) {
        s.NoRepeat = true;
        s.PlaySounds = true;
        s.ShowInOrder = true;
    });
    const QString sound = t.WriteHomeFile(QStringLiteral("ding.wav"), "RIFF");
    PictureAt(1, 1).SoundFile = sound;
    // This path is never written to disk, so picture 2 has a sound set but no file to play.
    PictureAt(1, 2).SoundFile = t.HomeFile(QStringLiteral("missing.wav"));
    agent.mnuChangeTo_Click();
    // One line for each picture in the folder: the first has been shown, the second has not.
    EXPECT_EQ(t.ReadHomeFile(files::ShownList), CrLfLines({" 1 ", " 0 "}));
    // The second settings line holds the current picture, so the file was written after the
    // position had moved.
    EXPECT_EQ(SettingsLine(2), QStringLiteral(" 1 "));
    EXPECT_EQ(program().positions().NextPicture, 2);
    EXPECT_EQ(t.sound.played, QStringList{sound});
    agent.mnuChangeTo_Click();
    EXPECT_EQ(t.sound.played, QStringList{sound}) << "a missing sound file plays nothing";

    // The third change still reaches the desktop, but the list of sounds stays at one entry.
    program().settings().PlaySounds = false;
    agent.mnuChangeTo_Click();
    EXPECT_EQ(t.sound.played, QStringList{sound});
    EXPECT_EQ(t.desktop.calls.size(), 3);
}

TEST_F(ChangeTest, StoredPathsWithSpacesAroundThemAreFound) {
    StartWithTwoPictures([](Settings& s) { s.PlaySounds = true; });
    const QString sound = t.WriteHomeFile(QStringLiteral("ding.wav"), "RIFF");
    const QString path = PictureAt(1, 1).Path;
    // Two spaces before and one after, put straight into the library entry. The change has to trim
    // them when it uses the path, and the sound is played under its trimmed name.
    PictureAt(1, 1).Path = QStringLiteral("  ") + path + QStringLiteral(" ");
    PictureAt(1, 1).SoundFile = QStringLiteral(" ") + sound + QStringLiteral("  ");
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(quits, 0);
    ASSERT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(t.sound.played, QStringList{sound});
}

TEST_F(ChangeTest, EmptyLibraryOnlySavesTheSettings) {
    PrepareHome({}, [](Settings& s) { s.ChangeOnStartup = false; });
    t.prompter.ExpectMessage(NoPicturesMessage()); // start-up choice, and no more
    ASSERT_TRUE(agent.StartUp());
    // A folder that an empty library cannot have. The change sets it back to 0 and saves that,
    // which shows that the settings are written although no picture is shown.
    program().positions().CurrentFolder = 3;
    agent.HandleTrayMessage(WM_LBUTTONDBLCLK);
    EXPECT_EQ(program().positions().CurrentFolder, 0);
    EXPECT_EQ(SettingsLine(1), QStringLiteral(" 0 "));
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_TRUE(t.sound.played.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(ChangeTest, TimerChangesWhenTheMinutesAreReachedExactly) {
    StartWithTwoPictures([](Settings& s) { s.ChangeInterval = 2; });
    // Two minutes are 120 ticks. The first 119 only count; the 120th makes the change and sets the
    // count back to 0.
    for (int i = 0; i < 119; ++i) {
        agent.Timer1_Timer();
    }
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_EQ(program().flags().TickCount, 119);
    agent.Timer1_Timer();
    EXPECT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(program().flags().TickCount, 0);
}

TEST_F(ChangeTest, TimerNeverChangesWithIntervalZeroOrOneAlreadyPassed) {
    StartWithTwoPictures([](Settings& s) { s.ChangeInterval = 0; });
    // 300 ticks are five full minutes. With an interval of 0 none of them makes a change, but the
    // count goes on.
    for (int i = 0; i < 300; ++i) {
        agent.Timer1_Timer();
    }
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_EQ(program().flags().TickCount, 300);

    // Lowered below the minutes counted: the count never meets it again.
    program().settings().ChangeInterval = 3;
    // Three minutes are 180 ticks and the count already stands at 300. The change comes only when
    // the two are equal, so 1000 more ticks just bring the count to 1300.
    for (int i = 0; i < 1000; ++i) {
        agent.Timer1_Timer();
    }
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_EQ(program().flags().TickCount, 1300);
}

TEST_F(ChangeTest, MenuCommandsReachTheirTargets) {
    StartWithTwoPictures();
    RecordingLibraryWindow window;
    agent.SetLibraryWindow(&window);
    // Wiring in a window is what enables the first item, which is disabled without one.
    ASSERT_TRUE(Item(0)->isEnabled());
    Item(0)->trigger();
    EXPECT_EQ(window.opens, 1);
    Item(1)->trigger();
    EXPECT_EQ(events, QStringList{QStringLiteral("options")});
    Item(8)->trigger();
    EXPECT_EQ(t.desktop.calls.size(), 1);
    // Opening set this field on the recording window. It is cleared so that Exit is tried with no
    // library window open.
    window.open = false;
    Item(10)->trigger();
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace murivista::test
