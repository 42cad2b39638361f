/*
 * Drives the main window's picture pane from end to end: a home folder with two pictures is
 * prepared, the window opened, a tree node clicked, and then the view, details, style list, sound
 * box and toolbar are read back. The nodes are numbered from the top of the tree, so 1 is the
 * folder, 2 is wide.png and 3 is tall.png. Settings and files that the window reads at its start
 * must be changed before Open; library entries are changed after it, in memory. Dialogs and
 * messages are announced to the prompter before the step that raises them.
 */
#include "platform/widgets/ImagingView.h"
#include "support/ScopedLocale.h"
#include "window/WindowFixture.h"

#include <QLabel>
#include <QTest>

namespace murivista::test {
namespace {

// The two shapes are opposites on purpose: 200 x 100 is limited by the width of the view and 50 x
// 150 by its height, so both ways of fitting are covered. The colours tell the tests which picture
// is on show.
const QVector<FolderSpec> Pictures = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("wide.png"), Qt::red, {200, 100}},
      {QStringLiteral("tall.png"), Qt::blue, {50, 150}}}},
};

class PaneTest : public WindowFixture {
protected:
    QComboBox* Combo1(Frmmain& window) { return Control<QComboBox>(window, "Combo1"); }
    QLineEdit* Text1(Frmmain& window) { return Control<QLineEdit>(window, "Text1"); }
    QPushButton* Button(Frmmain& window, const char* name) {
        return Control<QPushButton>(window, name);
    }

    // As a click on the node: selected, then shown.
    void Choose(Frmmain& window, int position) {
        window.tree().SelectNode(position);
        window.ClickNode(position);
    }

    // Folder and slot both count from 1, so (1, 1) is wide.png. The result is a reference into the
    // loaded library: writing through it changes the entry in memory and leaves the library file
    // alone. Call it after Open.
    Picture& PictureAt(qint16 folder, qint16 slot) {
        return library().FolderAt(folder).Pictures[slot];
    }

    // The buttons that are enabled, in toolbar order.
    QStringList EnabledButtons(Frmmain& window) {
        // Collecting names rather than checking single buttons lets a test compare the whole
        // toolbar at once, so a button that is wrongly on fails as well as one that is wrongly
        // off.
        QStringList enabled;
        for (const char* key :
             {"tbNewFolder", "DeleteFolders", "FindFiles", "CutImage", "CopyImage", "PasteImage",
              "PickFrame", "ImageProp", "Options", "RedrawThumbs", "HelpButton"}) {
            if (ToolbarButton(window, QString::fromLatin1(key))->isEnabled()) {
                enabled.append(QString::fromLatin1(key));
            }
        }
        return enabled;
    }
};

TEST_F(PaneTest, APictureIsShownWithItsSizeColoursThumbnailAndStyle) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    DetailsPane& pane = window.pane();
    // Set in the loaded entry before the click, because the style list is filled when the picture
    // is shown. Style 2 is the entry at index 2, "Stretched To Fit".
    PictureAt(1, 1).Style = 2;
    window.ClickNode(2);
    EXPECT_EQ(pane.Details(), QStringLiteral("Width:   200\r\nHeight:  100\r\nColours: 16.7M"));
    EXPECT_EQ(ImageColour(pane.Image1().Bitmap()), QColor(Qt::red));
    EXPECT_EQ(ImageColour(pane.Picture2().Bitmap()), QColor(Qt::red));
    // Scaled into the view by the picture's proportions, in its middle.
    const ImagingControl& image1 = pane.Image1();
    EXPECT_EQ(image1.BitmapWidth(), image1.DisplayWidth());
    // A 2:1 picture as wide as the view is half that width in height. Comparing with half the
    // view's height works because the view is square; a view of another shape would need this sum
    // changed. The tolerance of 1 takes up rounding.
    EXPECT_NEAR(image1.BitmapHeight(), image1.DisplayHeight() / 2, 1);
    EXPECT_NEAR(image1.DisplayRect().center().y(), image1.DisplayHeight() / 2, 1);
    EXPECT_TRUE(Combo1(window)->isEnabled());
    EXPECT_EQ(Combo1(window)->currentText(), QStringLiteral("Stretched To Fit"));
    EXPECT_TRUE(Button(window, "Command3")->isEnabled());
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("wide.png"));
    EXPECT_FALSE(window.pictureMissing());
    EXPECT_FALSE(program().flags().Busy);
    EXPECT_EQ(StatusText(window), QStringLiteral("2 Images In 1 Folders."));
    // PasteImage and PickFrame are absent from the list, so the comparison also demands that both
    // are off for this picture.
    EXPECT_EQ(EnabledButtons(window),
              (QStringList{"tbNewFolder", "DeleteFolders", "FindFiles", "CutImage", "CopyImage",
                           "ImageProp", "Options", "RedrawThumbs", "HelpButton"}));

    // A folder empties the pane again.
    window.ClickNode(1);
    EXPECT_TRUE(pane.Details().isEmpty());
    EXPECT_FALSE(pane.Image1().HasBitmap());
    EXPECT_FALSE(Combo1(window)->isEnabled());
    EXPECT_FALSE(Button(window, "Command3")->isEnabled());
}

// A larger window fits the picture to its larger view at once, by the same
// rules, from the file: no smaller copy blown up.
TEST_F(PaneTest, ResizingTheWindowFitsThePictureToTheViewAgain) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    window.ClickNode(2); // 200 x 100
    const ImagingControl& image1 = window.pane().Image1();
    const int before = image1.DisplayWidth();
    ASSERT_EQ(image1.BitmapWidth(), before);
    // Taken before the resize, to show at the end that fitting the picture again leaves the
    // toolbar as it was.
    const QStringList buttons = EnabledButtons(window);
    window.resize(window.size() * 2);
    // This wait has to come first. Before the resize reaches the view, bitmap and view still have
    // equal widths, so the next wait would succeed at once on the old size and prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return image1.DisplayWidth() > before; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return image1.BitmapWidth() == image1.DisplayWidth(); }))
        << image1.BitmapWidth() << " in a view " << image1.DisplayWidth() << " wide";
    EXPECT_NEAR(image1.BitmapHeight(), image1.DisplayHeight() / 2, 1);
    EXPECT_NEAR(image1.DisplayRect().center().y(), image1.DisplayHeight() / 2, 1);
    // The picture fills the width, so the spare room lies above and below it and none at the left.
    EXPECT_EQ(image1.DisplayRect().left(), 0);
    EXPECT_EQ(ImageColour(image1.Bitmap()), QColor(Qt::red));
    EXPECT_EQ(EnabledButtons(window), buttons);
    EXPECT_FALSE(program().flags().Busy);
}

TEST_F(PaneTest, ThePictureOfAMonitorNamesItsMonitor) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    const QString first = PictureAt(1, 1).Path;
    const struct {
        // The monitor number is the position in this list, counted from 1. In the first case
        // wide.png stands second, which gives "Monitor: 2". The place alone is not enough: the
        // second case has the right folder and slot but another path, and no line is added.
        QVector<ShownOnMonitor> monitors;
        const char* line;
    } cases[] = {
        {{{{1, 2}, PictureAt(1, 2).Path}, {{1, 1}, first}}, "\r\nMonitor: 2"},
        // A library read again since holds another picture in that place.
        {{{{1, 1}, QStringLiteral("/elsewhere/gone.png")}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        program().monitorPictures() = c.monitors;
        // Showing tall.png in between makes sure that the details read below were written for this
        // case and are not left over from the case before.
        window.ClickNode(3);
        window.ClickNode(2);
        EXPECT_EQ(window.pane().Details(),
                  QStringLiteral("Width:   200\r\nHeight:  100\r\nColours: 16.7M") +
                      QString::fromLatin1(c.line));
    }
}

TEST_F(PaneTest, TheDetailsAreWrittenInTheUsersLocale) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    // The locale changes while the window is already open, so the pane has to ask for it each time
    // it writes the lines. The German decimal comma turns 16.7M into 16,7M.
    const ScopedLocale german(QLocale(QStringLiteral("de_DE")));
    window.ClickNode(2);
    EXPECT_EQ(window.pane().Details(),
              QStringLiteral("Width:   200\r\nHeight:  100\r\nColours: 16,7M"));
}

TEST_F(PaneTest, ColoursFollowTheColourDisplaySettingAndTallPicturesFitByHeight) {
    // The lambda changes the settings before the window opens. With "BPP" the colours are given as
    // a depth, "24 Bit", where the other tests get "16.7M".
    PrepareHome(Pictures, [](Settings& s) { s.ColourDisplay = QStringLiteral("BPP"); });
    Frmmain& window = Open();
    window.ClickNode(3);
    EXPECT_EQ(window.pane().Details(),
              QStringLiteral("Width:   50\r\nHeight:  150\r\nColours: 24 Bit"));
    const ImagingControl& image1 = window.pane().Image1();
    EXPECT_EQ(image1.BitmapHeight(), image1.DisplayHeight());
    // 50 x 150 at the full height is a third of that height in width; as above, this relies on a
    // square view.
    EXPECT_NEAR(image1.BitmapWidth(), image1.DisplayWidth() / 3.0, 1);
}

TEST_F(PaneTest, TheShownNodeIsShownAgainOnlyThroughClickNode) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    window.Tree_NodeClick(2);
    // Emptying the view by hand makes a reload visible: after the second Tree_NodeClick it must
    // still be empty, because the node counts as shown already, while ClickNode loads the picture
    // regardless.
    window.pane().Image1().SetPicture(QImage());
    window.Tree_NodeClick(2);
    EXPECT_FALSE(window.pane().Image1().HasBitmap());
    window.ClickNode(2);
    EXPECT_TRUE(window.pane().Image1().HasBitmap());
    // A mouse click on a node reaches the same handling.
    window.tree().SelectNode(3);
    const QRect row = window.tree().visualItemRect(window.tree().topLevelItem(0)->child(1));
    // An item that is not laid out has no valid rectangle and cannot be clicked, so the mouse part
    // is then skipped instead of failing.
    if (row.isValid()) {
        QTest::mouseClick(window.tree().viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(library().SelectedKey(), QStringLiteral("tall.png"));
    }
}

TEST_F(PaneTest, AMissingPictureIsToldAndLeavesTheToolbarOffUntilTheNextChoice) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    window.ClickNode(2);
    // Removed after Open, so the library and the tree still hold the entry and the loss is found
    // when the node is clicked.
    QFile::remove(PicturePath(QStringLiteral("tall.png")));
    t.prompter.ExpectMessage(MissingPictureMessage());
    window.ClickNode(3);
    EXPECT_TRUE(window.pictureMissing());
    EXPECT_TRUE(window.pane().Details().isEmpty());
    EXPECT_FALSE(window.pane().Image1().HasBitmap());
    EXPECT_FALSE(window.pane().Picture2().HasBitmap());
    EXPECT_FALSE(Combo1(window)->isEnabled());
    // The tree and the menus must stay usable while the toolbar is off, or the user could not
    // choose another node. Clicking the folder below is such a choice and brings the buttons back.
    EXPECT_TRUE(window.tree().isEnabled());
    EXPECT_TRUE(MenuNamed(window, QStringLiteral("FileMenu"))->menuAction()->isEnabled());
    EXPECT_TRUE(EnabledButtons(window).isEmpty());
    EXPECT_FALSE(program().flags().Busy);
    window.ClickNode(1);
    EXPECT_FALSE(window.pictureMissing());
    EXPECT_FALSE(EnabledButtons(window).isEmpty());
}

TEST_F(PaneTest, APictureThatCannotBeReadIsToldAndEverythingComesBack) {
    PrepareHome(Pictures);
    // The file starts with the PNG signature but holds no image after it. It exists, so this takes
    // the path of a failed read and not that of a missing file: here the style list and the
    // toolbar are enabled afterwards.
    t.WriteHomeFile(QStringLiteral("pictures/tall.png"), "\x89PNG\r\n\x1a\n broken");
    Frmmain& window = Open();
    // Just the start of the text is compared, since the reason that follows it can vary.
    t.prompter.ExpectMessageStartingWith(
        {QStringLiteral("The picture that you have chosen could not be read, so it cannot be "
                        "shown: "),
         QStringLiteral("Error Loading Picture"), MessageIcon::Critical, MessageButtons::Ok});
    window.ClickNode(3);
    EXPECT_FALSE(program().flags().Busy);
    EXPECT_TRUE(window.tree().isEnabled());
    EXPECT_TRUE(MenuNamed(window, QStringLiteral("mnuView"))->menuAction()->isEnabled());
    EXPECT_TRUE(ToolbarButton(window, QStringLiteral("Options"))->isEnabled());
    EXPECT_TRUE(window.pane().Details().isEmpty());
    EXPECT_FALSE(window.pane().Image1().HasBitmap());
    EXPECT_TRUE(Combo1(window)->isEnabled());
    EXPECT_TRUE(window.pane().Image1().AutoRepaint());
}

TEST_F(PaneTest, TheWindowCannotCloseWhileAPictureLoads) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    // Both flags start at the opposite of what is expected, so the test also fails if the hook is
    // never called during the load.
    bool closed = true;
    bool busy = false;
    t.pump.onCall = [&](int) {
        busy = program().flags().Busy;
        closed = host.Close();
    };
    window.ClickNode(2);
    // The hook holds references to locals and would close the window again at a later turn of the
    // event loop, so it is removed before the last checks.
    t.pump.onCall = nullptr;
    EXPECT_TRUE(busy);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(host.IsOpen());
    EXPECT_FALSE(program().flags().Busy);
    EXPECT_TRUE(host.Close());
}

TEST_F(PaneTest, AStyleOutsideTheListShowsNoEntryAndStaysUntilOneIsChosen) {
    PrepareHome(Pictures);
    QByteArray file = t.ReadHomeFile(files::Library);
    // Edits the saved file before Open reads it. The first " 0 " is the style of wide.png, as the
    // check of PictureAt(1, 1) confirms, and 7 has no entry in the list. Showing the picture must
    // neither correct the value in memory nor rewrite the file.
    file.replace(file.indexOf(" 0 "), 3, " 7 ");
    t.WriteHomeFile(files::Library, file);
    Frmmain& window = Open();
    Choose(window, 2);
    EXPECT_EQ(Combo1(window)->currentIndex(), -1);
    EXPECT_EQ(PictureAt(1, 1).Style, 7);
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains(" 7 "));

    Combo1(window)->setCurrentIndex(1);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is
    // sent by hand. The new style is in the library file right after it, unlike a sound, which
    // waits for a save.
    Q_EMIT Combo1(window)->activated(1);
    EXPECT_EQ(PictureAt(1, 1).Style, 1);
    EXPECT_FALSE(t.ReadHomeFile(files::Library).contains(" 7 "));
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains(" 1 \r\n 1 \r\n"));
}

TEST_F(PaneTest, TypingInTheStyleListChangesNothing) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    window.ClickNode(2);
    // A plain QComboBox jumps to the entry that begins with the typed letters. Here that would
    // change the style of a picture by accident, so the keys must have no effect.
    QTest::keyClicks(Combo1(window), QStringLiteral("Tiled"));
    EXPECT_EQ(Combo1(window)->currentIndex(), 0);
    EXPECT_EQ(PictureAt(1, 1).Style, 0);
}

TEST_F(PaneTest, SoundsAreShownChosenPlayedAndClearedByTheirKeys) {
    // With sounds off the text box and the "..." button are disabled, so the setting has to be on
    // before any of the steps below.
    PrepareHome(Pictures, [](Settings& s) { s.PlaySounds = true; });
    const QString bell = t.WriteHomeFile(QStringLiteral("sounds/bell.wav"), "RIFF");
    const QString gong = t.WriteHomeFile(QStringLiteral("sounds/gong.wav"), "RIFF");
    Frmmain& window = Open();
    PictureAt(1, 1).SoundFile = bell;
    window.ClickNode(2);
    EXPECT_EQ(Text1(window)->text(), bell);
    EXPECT_TRUE(Text1(window)->isEnabled());
    EXPECT_TRUE(Button(window, "Command2")->isEnabled());
    window.pane().Command2_Click();
    EXPECT_EQ(t.sound.played, QStringList{bell});

    // Cancelled: nothing changes. Chosen: the entry takes it.
    t.prompter.ExpectOpenFile(std::nullopt);
    window.pane().Command1_Click();
    EXPECT_EQ(PictureAt(1, 1).SoundFile, bell);
    t.prompter.ExpectOpenFile(gong);
    window.pane().Command1_Click();
    EXPECT_EQ(PictureAt(1, 1).SoundFile, gong);
    EXPECT_EQ(t.prompter.FileDialogs().last().filter, QStringLiteral("Wave Files (*.WAV)|*.wav|"));

    // Keys other than Backspace and Delete change nothing.
    QTest::keyClick(Text1(window), Qt::Key_A);
    QTest::keyClick(Text1(window), Qt::Key_Return);
    EXPECT_EQ(PictureAt(1, 1).SoundFile, gong);
    QTest::keyClick(Text1(window), Qt::Key_Delete);
    EXPECT_TRUE(Text1(window)->text().isEmpty());
    EXPECT_TRUE(PictureAt(1, 1).SoundFile.isEmpty());
    EXPECT_FALSE(Button(window, "Command2")->isEnabled());

    // Delete has just emptied the entry, so a sound is put back and the node shown again;
    // otherwise Backspace would have nothing to clear.
    PictureAt(1, 1).SoundFile = bell;
    window.ClickNode(2);
    QTest::keyClick(Text1(window), Qt::Key_Backspace);
    EXPECT_TRUE(PictureAt(1, 1).SoundFile.isEmpty());
    // Not written until the library is saved.
    EXPECT_FALSE(t.ReadHomeFile(files::Library).contains("bell"));
}

TEST_F(PaneTest, ASoundFileThatIsGoneIsClearedOnlyWhileSoundsAreOn) {
    PrepareHome(Pictures);
    // No file is written at this path, in contrast to the bell and gong of the test above.
    const QString gone = t.HomeFile(QStringLiteral("sounds/gone.wav"));
    Frmmain& window = Open();
    PictureAt(1, 1).SoundFile = gone;
    window.ClickNode(2);
    EXPECT_EQ(PictureAt(1, 1).SoundFile, gone);
    EXPECT_FALSE(Text1(window)->isEnabled());
    EXPECT_FALSE(Button(window, "Command1")->isEnabled());
    // The clearing keys need the "..." button enabled.
    QTest::keyClick(Text1(window), Qt::Key_Delete);
    EXPECT_EQ(PictureAt(1, 1).SoundFile, gone);

    // Changing the setting alone does not touch the entry; showing the node again looks for the
    // file and clears the name.
    settings().PlaySounds = true;
    window.ClickNode(2);
    EXPECT_TRUE(PictureAt(1, 1).SoundFile.isEmpty());
    EXPECT_TRUE(Text1(window)->text().isEmpty());
    EXPECT_FALSE(Button(window, "Command2")->isEnabled());
}

TEST_F(PaneTest, ASoundWhoseNameTheLibraryCannotKeepIsRefused) {
    PrepareHome(Pictures, [](Settings& s) { s.PlaySounds = true; });
    Frmmain& window = Open();
    window.ClickNode(2);
    // The library is kept as lines of text, so a name with a line break in it would split its
    // entry. The choice is refused with a message and the entry stays empty.
    t.prompter.ExpectOpenFile(t.HomeFile(QStringLiteral("sounds/two\nlines.wav")));
    t.prompter.ExpectMessageStartingWith({QStringLiteral("The name of this sound file"),
                                          QStringLiteral("Sound File"), MessageIcon::Critical,
                                          MessageButtons::Ok});
    window.pane().Command1_Click();
    EXPECT_TRUE(PictureAt(1, 1).SoundFile.isEmpty());
}

TEST_F(PaneTest, WithoutTheLargeViewNothingIsLoaded) {
    PrepareHome(Pictures, [](Settings& s) { s.ShowLargeInMain = false; });
    Frmmain& window = Open();
    EXPECT_FALSE(window.pane().LargeView().isVisible());
    // Choose and not ClickNode, so that the node is also the tree's selection when it is
    // redisplayed below.
    Choose(window, 2);
    EXPECT_FALSE(window.pane().Image1().HasBitmap());
    // The details belong to the large picture and stay empty without it, while the thumbnail is
    // still shown.
    EXPECT_TRUE(window.pane().Details().isEmpty());
    EXPECT_EQ(ImageColour(window.pane().Picture2().Bitmap()), QColor(Qt::red));
    window.SetLargePictureVisible(true);
    settings().ShowLargeInMain = true;
    window.RedisplaySelectedNode();
    EXPECT_TRUE(window.pane().LargeView().isVisible());
    EXPECT_TRUE(window.pane().Image1().HasBitmap());
}

TEST_F(PaneTest, SaveAsIconWritesTheThumbnailShown) {
    PrepareHome(Pictures);
    Frmmain& window = Open();
    window.ClickNode(2);
    const QString icon = t.HomeFile(QStringLiteral("icons/wide.ico"));
    // The folder has to exist before the icon can be saved into it.
    QDir().mkpath(QFileInfo(icon).absolutePath());
    t.prompter.ExpectSaveFile(icon, 1);
    Button(window, "Command3")->click();
    EXPECT_EQ(t.prompter.FileDialogs().last().filter,
              QStringLiteral("Icons (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|"));
    // Read back from the disk, so the file itself is checked. The 32 x 32 size shows that the
    // thumbnail was written and not the picture of 200 x 100.
    const QImage written(icon);
    EXPECT_EQ(written.size(), QSize(32, 32));
    EXPECT_EQ(ImageColour(written), QColor(Qt::red));
}

} // namespace
} // namespace murivista::test
