/*
 * Drives the options dialog through its whole round: settings are loaded into controls, edited,
 * then stored by Command1_Click or dropped by Command2_Click. Controls are looked up by object
 * name, and results are read from the program's settings, from numbered lines of the settings
 * file, and from recorders standing in for the timer and the library window. The program outlives
 * each dialog, so tests that open several carry state from one to the next. The InTray flag
 * decides whether the library window counts as open, and it must be set before OK is pressed.
 */
#include "dialogs/OptionsFixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace murivista::test {
namespace {

TEST_F(OptionsTest, LoadShowsTheSettings) {
    Settings& settings = program().settings();
    // The interval is stored in minutes and split over two boxes: 125 is 2 * 60 + 5, so hours show
    // 2 and minutes show 5.
    settings.ChangeInterval = 125;
    settings.PlaySounds = false;
    settings.StretchX = 640;
    settings.ColourDisplay = QStringLiteral("NOC");
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(Number(*dialog, "chngHours")->text(), QStringLiteral("2"));
    EXPECT_EQ(Number(*dialog, "chngMinutes")->text(), QStringLiteral("5"));
    EXPECT_EQ(Number(*dialog, "StretchX")->text(), QStringLiteral("640"));
    EXPECT_FALSE(Box(*dialog, "opPlaySounds")->isChecked());
    EXPECT_TRUE(Box(*dialog, "ShowDelete")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "NOCOp")->isChecked());

    auto* tabs = Find<QTabBar>(*dialog, "TabStrip1");
    const QStringList captions = {"General", "Directories", "Image Adding", "Image Display",
                                  "Image Properties"};
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        // As shown: the ampersand only marks the key that reaches the tab.
        EXPECT_EQ(tabs->tabText(i).remove(QLatin1Char('&')), captions[i]);
    }
    EXPECT_EQ(tabs->tabData(1).toString(), QStringLiteral("tabDiretories"));
}

TEST_F(OptionsTest, OnlyTheSelectedTabsFrameIsEnabled) {
    auto dialog = Open();
    auto* tabs = Find<QTabBar>(*dialog, "TabStrip1");
    for (int selected = 0; selected < 5; ++selected) {
        tabs->setCurrentIndex(selected);
        for (int i = 1; i <= 5; ++i) {
            // Tabs count from 0 and frames from 1, so tab 0 belongs to Frame1_1. The temporary
            // byte array lives until the end of the statement, which keeps the name valid for
            // Find.
            auto* frame = Find<QFrame>(*dialog, QStringLiteral("Frame1_%1").arg(i).toLatin1());
            EXPECT_EQ(frame->isEnabled(), i == selected + 1) << selected << " " << i;
        }
    }
}

TEST_F(OptionsTest, EnablingRulesFollowTheirBoxes) {
    Settings& settings = program().settings();
    settings.ChangeOnTimer = false;
    settings.AutoStyle = true;
    settings.ShowInOrder = false;
    auto dialog = Open();
    // A widget inside a disabled frame reports itself as disabled whatever its own state, and
    // click() does nothing on a disabled button. The tab that holds the controls therefore has to
    // be selected before they are checked or clicked.
    Find<QTabBar>(*dialog, "TabStrip1")->setCurrentIndex(0);
    EXPECT_FALSE(Number(*dialog, "chngHours")->isEnabled());
    EXPECT_FALSE(Find<QLabel>(*dialog, "Label12")->isEnabled());
    Box(*dialog, "chngOnTimer")->click();
    EXPECT_TRUE(Number(*dialog, "chngHours")->isEnabled());
    EXPECT_TRUE(Number(*dialog, "chngMinutes")->isEnabled());
    EXPECT_TRUE(Find<QLabel>(*dialog, "Label10")->isEnabled());

    Find<QTabBar>(*dialog, "TabStrip1")->setCurrentIndex(2);
    EXPECT_TRUE(Number(*dialog, "TileY")->isEnabled());
    // AutoStyle was loaded as on, so this click turns it off, and all six threshold boxes must
    // grey together with their labels.
    Box(*dialog, "setWallStyle")->click();
    for (const char* name : {"CentreX", "CentreY", "TileX", "TileY", "StretchX", "StretchY"}) {
        EXPECT_FALSE(Number(*dialog, name)->isEnabled()) << name;
    }
    for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
        EXPECT_FALSE(Find<QLabel>(*dialog, name)->isEnabled()) << name;
    }

    Find<QTabBar>(*dialog, "TabStrip1")->setCurrentIndex(3);
    EXPECT_TRUE(Box(*dialog, "noRepeat")->isEnabled());
    Box(*dialog, "showRandom")->click();
    EXPECT_FALSE(Box(*dialog, "noRepeat")->isEnabled());
}

TEST_F(OptionsTest, GreyedNeverRepeatKeepsAndSavesItsValue) {
    program().settings().ShowInOrder = true;
    program().settings().NoRepeat = true;
    auto dialog = Open();
    EXPECT_FALSE(Box(*dialog, "noRepeat")->isEnabled());
    EXPECT_TRUE(Box(*dialog, "noRepeat")->isChecked());
    dialog->Command1_Click();
    EXPECT_TRUE(program().settings().NoRepeat);
    EXPECT_EQ(SettingsLine(21), QStringLiteral("True"));
}

TEST_F(OptionsTest, KeyFilterOfTheIntervalBoxes) {
    // With the timer off the interval boxes are greyed, and a disabled box takes no keys.
    program().settings().ChangeOnTimer = true;
    program().settings().ChangeInterval = 5;
    auto dialog = Open();
    NumericBox* minutes = Number(*dialog, "chngMinutes");
    ASSERT_EQ(minutes->text(), QStringLiteral("5"));
    QTest::keyClick(minutes, Qt::Key_End);
    QTest::keyClick(minutes, '7');
    EXPECT_EQ(minutes->text(), QStringLiteral("57"));
    QTest::keyClick(minutes, Qt::Key_Backspace);
    QTest::keyClick(minutes, '9');
    EXPECT_EQ(minutes->text(), QStringLiteral("59"));
    // A third digit would make 590, above the limit of 59, so the key is dropped and the text
    // stays.
    QTest::keyClick(minutes, '0');
    EXPECT_EQ(minutes->text(), QStringLiteral("59"));

    minutes->setText(QStringLiteral("6"));
    // setText leaves the caret at the end, so this key would make 66.
    QTest::keyClick(minutes, '6');
    EXPECT_EQ(minutes->text(), QStringLiteral("6"));
    // A key at the front is judged by the number it would make there.
    minutes->setText(QStringLiteral("5"));
    QTest::keyClick(minutes, Qt::Key_Home);
    // With the caret at the front, 7 would make 75 and is refused, although the same key typed at
    // the end gives 57.
    QTest::keyClick(minutes, '7');
    EXPECT_EQ(minutes->text(), QStringLiteral("5"));

    minutes->setText(QStringLiteral("57"));
    minutes->selectAll();
    QTest::keyClick(minutes, '3');
    EXPECT_EQ(minutes->text(), QStringLiteral("3"));
    minutes->setText(QStringLiteral("57"));
    minutes->selectAll();
    // A refused key still deletes the selection but inserts nothing, so the box ends up empty
    // rather than keeping 57.
    QTest::keyClick(minutes, 'a');
    EXPECT_EQ(minutes->text(), QString());

    NumericBox* hours = Number(*dialog, "chngHours");
    hours->setText(QStringLiteral("20"));
    // The 0 makes 200, which passes; the 1 would then make 2001 and is refused.
    QTest::keyClicks(hours, "01");
    EXPECT_EQ(hours->text(), QStringLiteral("200"));
    // Backspace always passes; shortcuts keep the text.
    QTest::keyClick(hours, Qt::Key_A, Qt::ControlModifier);
    // If Ctrl+C were filtered as the letter c, it would count as a refused key and wipe the text
    // that Ctrl+A has just selected.
    QTest::keyClick(hours, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(hours->text(), QStringLiteral("200"));
    QTest::keyClick(hours, Qt::Key_Backspace);
    EXPECT_EQ(hours->text(), QString());
}

TEST_F(OptionsTest, ThresholdLimitIsTheScreenSizeAtTheKeyPress) {
    program().settings().AutoStyle = true;
    auto dialog = Open();
    Find<QTabBar>(*dialog, "TabStrip1")->setCurrentIndex(2);
    NumericBox* width = Number(*dialog, "CentreX");
    NumericBox* height = Number(*dialog, "TileY");
    width->clear();
    // Keys are judged one at a time: 1, 10 and 102 pass, then 5 would make 1025 and is dropped.
    // The 4 that follows makes 1024, the limit itself, and is let through.
    QTest::keyClicks(width, "1025");
    EXPECT_EQ(width->text(), QStringLiteral("102"));
    QTest::keyClick(width, '4');
    EXPECT_EQ(width->text(), QStringLiteral("1024"));
    height->clear();
    QTest::keyClicks(height, "769");
    EXPECT_EQ(height->text(), QStringLiteral("76"));

    // The screen changes while the dialog stays open. The 9 refused a moment ago now makes an
    // allowed 769, which shows that the limit is not fixed when the dialog loads.
    t.screen.size = QSize(1920, 1080);
    QTest::keyClick(height, '9');
    EXPECT_EQ(height->text(), QStringLiteral("769"));
    width->clear();
    QTest::keyClicks(width, "1920");
    EXPECT_EQ(width->text(), QStringLiteral("1920"));
}

TEST_F(OptionsTest, OkStoresEveryControlAndWritesTheFile) {
    Settings& settings = program().settings();
    // An unknown colour value selects the BPP button on loading, and OK then stores BPP in place
    // of the unknown text.
    settings.ColourDisplay = QStringLiteral("XYZ");
    auto dialog = Open();
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "BPPOp")->isChecked());
    Box(*dialog, "opPlaySounds")->setChecked(false);
    // setChecked and setText also work on greyed controls, where click() would do nothing, so
    // these edits need neither a tab change nor the timer switched on.
    Box(*dialog, "dispInMenu")->setChecked(false);
    Number(*dialog, "chngHours")->setText(QStringLiteral("2"));
    Number(*dialog, "chngMinutes")->setText(QStringLiteral("5"));
    Number(*dialog, "StretchY")->setText(QStringLiteral("600"));
    Number(*dialog, "TileX")->setText(QString());
    dialog->Command1_Click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(settings.PlaySounds);
    EXPECT_FALSE(settings.ShowInTrayMenu);
    EXPECT_EQ(settings.ChangeInterval, 125);
    EXPECT_EQ(settings.StretchY, 600);
    EXPECT_EQ(settings.TileX, 0);
    EXPECT_EQ(settings.ColourDisplay, QStringLiteral("BPP"));
    EXPECT_EQ(SettingsLine(3), QStringLiteral("False"));
    // Numbers are written with a space on each side, while booleans and the colour text are
    // written bare.
    EXPECT_EQ(SettingsLine(8), QStringLiteral(" 125 "));
    EXPECT_EQ(SettingsLine(17), QStringLiteral(" 600 "));
    EXPECT_EQ(SettingsLine(22), QStringLiteral("BPP"));
    // Writing the settings chose the next picture.
    EXPECT_EQ(program().positions().NextFolder, 1);
    EXPECT_EQ(program().positions().NextPicture, 1);
}

// Enter presses OK from any box, also after the focus has passed over Cancel
// on its way round the dialog; Esc cancels.
TEST_F(OptionsTest, EnterPressesOkAndEscCancels) {
    for (const bool passCancel : {false, true}) {
        auto dialog = Open();
        dialog->show();
        dialog->activateWindow();
        // Keyboard focus only takes effect in the active window, so the test stops here if the
        // dialog never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        if (passCancel) {
            // A push button in a QDialog can become the default button when it gets the focus. The
            // second pass checks that Cancel does not keep that role once the focus has moved on
            // to a box.
            Find<QPushButton>(*dialog, "Command2")->setFocus(Qt::TabFocusReason);
        }
        Box(*dialog, "chngOnTimer")->click();
        NumericBox* minutes = Number(*dialog, "chngMinutes");
        minutes->setFocus(Qt::TabFocusReason);
        minutes->setText(QStringLiteral("1"));
        QTest::keyClick(minutes, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible()) << passCancel;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << passCancel;
        EXPECT_EQ(SettingsLine(7), QStringLiteral("True")) << passCancel;
        program().settings().ChangeOnTimer = false;
    }
    auto dialog = Open();
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Box(*dialog, "opPlaySounds")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box(*dialog, "opPlaySounds"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(OptionsTest, EmptyIntervalBoxesCountAsZero) {
    auto dialog = Open();
    // An empty hours box adds 0 * 60, so the 7 minutes stand alone.
    Number(*dialog, "chngHours")->setText(QString());
    Number(*dialog, "chngMinutes")->setText(QStringLiteral("7"));
    dialog->Command1_Click();
    EXPECT_EQ(program().settings().ChangeInterval, 7);
}

TEST_F(OptionsTest, CancelStoresNothing) {
    // A nonzero count makes a restart visible: had Cancel applied the timer click below, the count
    // would have gone back to 0.
    program().flags().TickCount = 33;
    const Settings before = program().settings();
    auto dialog = Open();
    Box(*dialog, "chngOnTimer")->click();
    Box(*dialog, "opPlaySounds")->setChecked(false);
    Number(*dialog, "chngMinutes")->setText(QStringLiteral("9"));
    dialog->Command2_Click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(program().settings(), before);
    EXPECT_FALSE(t.HomeFileExists(files::Settings));
    EXPECT_TRUE(t.timer.history.isEmpty());
    EXPECT_EQ(program().flags().TickCount, 33);
}

TEST_F(OptionsTest, ThumbnailsStayOffAbove400Pictures) {
    program().settings().LoadThumbnails = true;
    // SetUp has already added 2 pictures, so this makes exactly 400, the largest library for which
    // thumbnails may stay on.
    AddPictures(398);
    {
        auto dialog = Open();
        dialog->Command1_Click();
        EXPECT_TRUE(program().settings().LoadThumbnails) << "400 pictures";
    }
    AddPictures(1);
    auto dialog = Open();
    // The box still shows the stored choice at 401 pictures; the limit is applied when OK stores
    // the settings, not when the dialog loads.
    EXPECT_TRUE(Box(*dialog, "LoadThumbnails")->isChecked());
    dialog->Command1_Click();
    EXPECT_FALSE(program().settings().LoadThumbnails) << "401 pictures";
    EXPECT_EQ(SettingsLine(25), QStringLiteral("False"));
}

TEST_F(OptionsTest, SwitchingTheTimerRestartsTheCount) {
    program().settings().ChangeOnTimer = false;
    program().flags().TickCount = 500;
    {
        auto dialog = Open();
        Box(*dialog, "chngOnTimer")->click();
        dialog->Command1_Click();
    }
    EXPECT_EQ(program().flags().TickCount, 0);
    // The history lists the intervals given to the timer, in order: 1000 when it is switched on
    // and 0 when it is switched off.
    EXPECT_EQ(t.timer.history, QVector<int>{1000});

    program().flags().TickCount = 500;
    {
        auto dialog = Open();
        Number(*dialog, "chngHours")->setText(QStringLiteral("3"));
        dialog->Command1_Click();
    }
    EXPECT_EQ(program().flags().TickCount, 500) << "only the interval changed";
    // Changing only the hours adds no entry and leaves the count at 500, so a running wait is not
    // started over.
    EXPECT_EQ(t.timer.history, QVector<int>{1000});

    // Also while the library window is open.
    program().flags().InTray = false;
    {
        auto dialog = Open();
        Box(*dialog, "chngOnTimer")->click();
        dialog->Command1_Click();
    }
    EXPECT_EQ(program().flags().TickCount, 0);
    EXPECT_EQ(t.timer.history, (QVector<int>{1000, 0}));
}

TEST_F(OptionsTest, ChangesReachTheOpenLibraryWindow) {
    Settings& settings = program().settings();
    settings.ShowLargeInMain = true;
    settings.ShowScaled = true;
    settings.LoadThumbnails = true;
    program().flags().InTray = false;
    RecordingWindowView window;
    auto dialog = Open(&window);
    Box(*dialog, "showBigInMain")->setChecked(false);
    Box(*dialog, "showScaled")->setChecked(false);
    Box(*dialog, "LoadThumbnails")->setChecked(false);
    dialog->Command1_Click();
    // One call is expected, carrying the new value false. The recorder keeps the arguments of this
    // call but only counts the other two kinds.
    EXPECT_EQ(window.largePicture, QVector<bool>{false});
    EXPECT_EQ(window.redisplays, 1);
    EXPECT_EQ(window.reloads, 1);
    EXPECT_FALSE(settings.ShowScaled);
    EXPECT_FALSE(settings.LoadThumbnails);
}

TEST_F(OptionsTest, UnchangedSettingsLeaveTheWindowAlone) {
    program().flags().InTray = false;
    RecordingWindowView window;
    auto dialog = Open(&window);
    dialog->Command1_Click();
    EXPECT_TRUE(window.largePicture.isEmpty());
    EXPECT_EQ(window.redisplays, 0);
    EXPECT_EQ(window.reloads, 0);
    // The library still holds the two pictures from SetUp after an OK that changed nothing.
    EXPECT_EQ(program().library().CountPictures(), 2);
}

TEST_F(OptionsTest, WindowEffectsWaitForTheWindowToBeOpen) {
    program().settings().ShowScaled = true;
    // A window is passed to the dialog, yet the flag says it is not open, so OK must store the
    // choices without calling it.
    program().flags().InTray = true;
    RecordingWindowView window;
    auto dialog = Open(&window);
    Box(*dialog, "showScaled")->setChecked(false);
    Box(*dialog, "showBigInMain")->setChecked(false);
    dialog->Command1_Click();
    EXPECT_TRUE(window.largePicture.isEmpty());
    EXPECT_EQ(window.redisplays, 0);
    EXPECT_FALSE(program().settings().ShowScaled) << "still stored by OK";
}

TEST_F(OptionsTest, NeverRepeatSwitchedOnReadsTheHistoryWhileTheWindowIsOpen) {
    program().settings().NoRepeat = false;
    // The list has one line for each of the two pictures: 1 marks the first as shown, 0 the second
    // as not shown.
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 0 "}));
    for (const bool inTray : {true, false}) {
        // Both passes use one program, so the list is emptied and NoRepeat put back to false each
        // time. Otherwise marks from an earlier pass could be mistaken for a fresh read, and OK
        // would see no switch from off to on.
        program().shownList().Clear();
        program().flags().InTray = inTray;
        program().settings().NoRepeat = false;
        auto dialog = Open();
        Box(*dialog, "noRepeat")->setChecked(true);
        dialog->Command1_Click();
        EXPECT_EQ(program().shownList().IsShown(1, 1), !inTray) << inTray;
        EXPECT_FALSE(program().shownList().IsShown(1, 2));
    }
}

// The recovery saves the settings as they were; the choices made in the
// dialog are not stored or written after it.
TEST_F(OptionsTest, AHistoryThatDoesNotFitEndsTheProgramWithoutStoringTheChoices) {
    // A second folder brings the library to three pictures, while the history written below has
    // only two lines, so the two cannot be matched.
    const qint16 more = program().library().AppendFolder(QStringLiteral("More"));
    program().library().AppendPicture(
        more, Picture::FromPath(t.MakePictureFile(QStringLiteral("more.jpg")), 1));
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 0 "}));
    program().settings().NoRepeat = false;
    program().settings().PlaySounds = true;
    program().flags().InTray = false;
    auto dialog = Open();
    Box(*dialog, "noRepeat")->setChecked(true);
    Box(*dialog, "opPlaySounds")->setChecked(false);
    // The message is announced before OK is pressed, because the recovery shows it during
    // Command1_Click.
    t.prompter.ExpectMessage(FatalErrorMessage());
    dialog->Command1_Click();
    EXPECT_TRUE(program().end().Requested());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(program().settings().NoRepeat);
    EXPECT_EQ(SettingsLine(3), QStringLiteral("True"));
    EXPECT_EQ(SettingsLine(21), QStringLiteral("False"));
    // The history that did not fit is gone from the home afterwards, so the next start does not
    // meet it again.
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
}

TEST(CheckBoxValuesTest, ConvertBothWays) {
    EXPECT_EQ(ConvertBtoC(true), Qt::Checked);
    EXPECT_EQ(ConvertBtoC(false), Qt::Unchecked);
    EXPECT_TRUE(ConvertCtoB(Qt::Checked));
    EXPECT_FALSE(ConvertCtoB(Qt::Unchecked));
    // Only a full tick counts as true, so the third state of a check box converts to false.
    EXPECT_FALSE(ConvertCtoB(Qt::PartiallyChecked));
}

} // namespace
} // namespace murivista::test
