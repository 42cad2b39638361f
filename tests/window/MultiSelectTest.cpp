/*
 * Drives the dialog that changes or deletes several pictures at once, against a library window and
 * a library file on disk. The slider picks the folder, the list's selection picks the pictures,
 * and a change is expected in the file at once. As a change reads the library again, slots can
 * move, so the tests look pictures up by name. Closing the dialog rebuilds the window's tree if
 * something changed and otherwise leaves it alone.
 */
#include "window/MultiSelect.h"
#include "window/WindowFixture.h"

#include <QListWidget>
#include <QSlider>
#include <QTest>

namespace murivista::test {
namespace {

// Each picture has a colour of its own, so a thumbnail on the wrong tree node shows up. Nature is
// long enough to lose several pictures and still have an order to check.
const QVector<FolderSpec> TwoFolders = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.png"), Qt::red}, {QStringLiteral("sea.png"), Qt::blue}}},
    {QStringLiteral("Nature"),
     {{QStringLiteral("a.png"), Qt::green},
      {QStringLiteral("b.png"), Qt::yellow},
      {QStringLiteral("c.png"), Qt::cyan},
      {QStringLiteral("d.png"), Qt::magenta},
      {QStringLiteral("e.png"), Qt::gray}}},
};

class MultiSelectTest : public WindowFixture {
protected:
    // Form_Load is called by hand, as this helper does not show the dialog. The caller owns the
    // dialog although the window is its Qt parent, so it must be destroyed before the window, or
    // both would delete it.
    std::unique_ptr<MultiSelect> OpenDialog(Frmmain& window) {
        auto dialog = std::make_unique<MultiSelect>(program(), window.GenericChangeHost(), &window);
        dialog->Form_Load();
        return dialog;
    }

    template <typename T> static T* Child(MultiSelect& dialog, const char* name) {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static QStringList Entries(MultiSelect& dialog) {
        QStringList entries;
        for (int row = 0; row < dialog.List().count(); ++row) {
            entries.append(dialog.List().item(row)->text());
        }
        return entries;
    }

    // Replaces the selection. Rows count from 0, library slots from 1: row 2 of Nature is c.png,
    // in slot 3 while nothing has been dropped.
    static void Select(MultiSelect& dialog, std::initializer_list<int> rows) {
        dialog.List().clearSelection();
        for (const int row : rows) {
            dialog.List().item(row)->setSelected(true);
        }
    }

    // The pictures of a folder as the library file holds them.
    QStringList FileNames(qint16 folder) {
        // A second program with its own home loads a copy of the file, so the names come from what
        // was written and the tested program's library stays untouched.
        TestProgram other;
        other.WriteHomeFile(files::Library, t.ReadHomeFile(files::Library));
        EXPECT_TRUE(LoadLibrary(other.program()));
        QStringList names;
        const Folder& read = other.program().library().FolderAt(folder);
        for (int slot = 1; slot <= read.PictureCount(); ++slot) {
            names.append(read.Pictures[slot].Name);
        }
        return names;
    }

    // Looks the slot up on each call, because a reload can move a picture. Use the reference at
    // once and do not keep it across a step that loads the library.
    Picture& PictureNamed(qint16 folder, const QString& name) {
        return library().FolderAt(folder).Pictures[library().FindPicture(name, folder)];
    }

    QString MakeSound(const char* name) {
        return t.WriteHomeFile(QStringLiteral("sounds/") + QString::fromLatin1(name), "RIFF");
    }

    static Message ConfirmMessage() {
        return {QStringLiteral("Are you sure you want to delete this item ?"),
                QStringLiteral("Confirm"), MessageIcon::Question, MessageButtons::YesNo};
    }
};

TEST_F(MultiSelectTest, OneFolderIsListedWithTheSliderStill) {
    PrepareHome({TwoFolders[0]});
    Frmmain& window = Open();
    auto dialog = OpenDialog(window);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Generic Change"));
    // The range is 1 to 2 even for a single folder, so being disabled is what keeps the slider off
    // a folder 2 that does not exist.
    EXPECT_FALSE(dialog->Slider().isEnabled());
    EXPECT_EQ(dialog->Slider().minimum(), 1);
    EXPECT_EQ(dialog->Slider().maximum(), 2);
    EXPECT_EQ(dialog->FolderLabel(), QStringLiteral("Folder Name: Holidays"));
    EXPECT_EQ(Entries(*dialog), (QStringList{"beach.png", "sea.png"}));
    for (const char* name : {"Command1", "Command2", "Command4", "Combo1", "Text1"}) {
        EXPECT_FALSE(Child<QWidget>(*dialog, name)->isEnabled()) << name;
    }
}

TEST_F(MultiSelectTest, AStyleForTheSelectedPicturesIsWrittenAtOnce) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    auto dialog = OpenDialog(window);
    EXPECT_TRUE(dialog->Slider().isEnabled());
    EXPECT_EQ(dialog->Slider().maximum(), 2);
    dialog->Slider().setValue(2);
    EXPECT_EQ(dialog->FolderLabel(), QStringLiteral("Folder Name: Nature"));
    Select(*dialog, {0, 2});
    EXPECT_TRUE(Child<QComboBox>(*dialog, "Combo1")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(*dialog, "Text1")->isEnabled()) << "two are selected";
    dialog->Combo1_Click(3);
    // What the table holds now was read back from the file.
    for (const char* name : {"a.png", "c.png"}) {
        EXPECT_EQ(PictureNamed(2, QString::fromLatin1(name)).Style, 3) << name;
    }
    // b.png lies between the two selected rows and must keep its style: the change goes to the
    // selected rows, not to the range they span.
    EXPECT_EQ(PictureNamed(2, QStringLiteral("b.png")).Style, 0);
    EXPECT_TRUE(dialog->ListChanged());
    // The selection stays for the next change.
    EXPECT_TRUE(dialog->List().item(0)->isSelected());
    EXPECT_TRUE(dialog->List().item(2)->isSelected());
    EXPECT_FALSE(dialog->List().item(1)->isSelected());
}

TEST_F(MultiSelectTest, ASoundForSeveralPicturesAndACancelledBox) {
    PrepareHome(TwoFolders, [](Settings& s) { s.DefaultSoundDir = QStringLiteral("/sounds"); });
    Frmmain& window = Open();
    auto dialog = OpenDialog(window);
    const QString sound = MakeSound("ding.wav");
    Select(*dialog, {0, 1});
    t.prompter.ExpectOpenFile(sound);
    dialog->Command1_Click();
    EXPECT_EQ(t.prompter.FileDialogs().last(),
              (FileDialogRequest{QString(), QStringLiteral("Wave Files (*.WAV)|*.wav|"),
                                 QStringLiteral("/sounds"), QString()}));
    EXPECT_EQ(PictureNamed(1, QStringLiteral("beach.png")).SoundFile, sound);
    EXPECT_EQ(PictureNamed(1, QStringLiteral("sea.png")).SoundFile, sound);

    // Cancelling the box has to leave the file byte for byte as it is and the picture with the
    // sound it had.
    const QByteArray file = t.ReadHomeFile(files::Library);
    Select(*dialog, {1});
    t.prompter.ExpectOpenFile(std::nullopt);
    dialog->Command1_Click();
    EXPECT_EQ(t.ReadHomeFile(files::Library), file);
    EXPECT_EQ(PictureNamed(1, QStringLiteral("sea.png")).SoundFile, sound);
    // One picture: its sound is shown and can be played.
    EXPECT_EQ(Child<QLineEdit>(*dialog, "Text1")->text(), sound);
    EXPECT_TRUE(Child<QPushButton>(*dialog, "Command2")->isEnabled());
    dialog->Command2_Click();
    EXPECT_EQ(t.sound.played, QStringList{sound});
}

TEST_F(MultiSelectTest, OnlyBackspaceAndDeleteClearTheSound) {
    PrepareHome(TwoFolders);
    const QString sound = MakeSound("ding.wav");
    Frmmain& window = Open();
    PictureNamed(1, QStringLiteral("sea.png")).SoundFile = sound;
    ASSERT_TRUE(SaveLibrary(program()));
    auto dialog = OpenDialog(window);
    Select(*dialog, {1});
    QLineEdit* text1 = Child<QLineEdit>(*dialog, "Text1");
    ASSERT_EQ(text1->text(), sound);
    // Tab, Ctrl+C and a letter may neither clear the text nor count as a change; otherwise just
    // tabbing through the field or copying the path would lose the sound.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_C, Qt::ControlModifier},
          std::pair{Qt::Key_A, Qt::NoModifier}}) {
        QTest::keyRelease(text1, key, modifiers);
        EXPECT_EQ(text1->text(), sound) << key;
    }
    EXPECT_FALSE(dialog->ListChanged());
    QTest::keyRelease(text1, Qt::Key_Backspace);
    EXPECT_TRUE(text1->text().isEmpty());
    // Written like every other change, so closing cannot lose it.
    EXPECT_TRUE(PictureNamed(1, QStringLiteral("sea.png")).SoundFile.isEmpty());
    EXPECT_FALSE(t.ReadHomeFile(files::Library).contains(sound.toLocal8Bit()));
    EXPECT_TRUE(dialog->ListChanged());
}

// Rows 0, 2 and 3 are a.png, c.png and d.png, which leaves b.png and e.png. Going by row numbers
// while the list shrinks would go wrong: with a.png gone, row 2 is already d.png.
TEST_F(MultiSelectTest, DeletingThreePicturesLeavesTheOthersInOrder) {
    PrepareHome(TwoFolders, [](Settings& s) { s.ConfirmDelete = true; });
    Frmmain& window = Open();
    auto dialog = OpenDialog(window);
    dialog->Slider().setValue(2);
    Select(*dialog, {0, 2, 3});
    t.prompter.ExpectMessage(ConfirmMessage(), MessageAnswer::No);
    dialog->Command4_Click();
    EXPECT_EQ(Entries(*dialog), (QStringList{"a.png", "b.png", "c.png", "d.png", "e.png"}));
    t.prompter.ExpectMessage(ConfirmMessage(), MessageAnswer::Yes);
    // The rows are not selected again, so the No before must have kept the selection.
    dialog->Command4_Click();
    EXPECT_EQ(Entries(*dialog), (QStringList{"b.png", "e.png"}));
    EXPECT_TRUE(dialog->List().selectedItems().isEmpty());
    EXPECT_EQ(FileNames(2), (QStringList{"b.png", "e.png"}));
    EXPECT_EQ(FileNames(1), (QStringList{"beach.png", "sea.png"}));
    // The thumbnail files stay.
    EXPECT_TRUE(t.HomeFileExists(QStringLiteral("thumbnails/a.wdt")));
}

TEST_F(MultiSelectTest, AfterAReloadThatDroppedAPictureChangesHitTheirOwnPictures) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    auto dialog = OpenDialog(window);
    dialog->Slider().setValue(2);
    // b.png goes from the disk while the dialog is open: the next read of
    // the library drops it and the pictures after it move up a slot.
    ASSERT_TRUE(QFile::remove(PicturePath(QStringLiteral("b.png"))));
    // Row 3 is d.png, in slot 4. The reload drops b.png and moves d.png to slot 3, so a change
    // that went by the old slot would land on e.png.
    Select(*dialog, {3});
    t.prompter.ExpectMessage(DroppedPicturesMessage());
    dialog->Combo1_Click(2);
    EXPECT_EQ(Entries(*dialog), (QStringList{"a.png", "c.png", "d.png", "e.png"}));
    EXPECT_EQ(PictureNamed(2, QStringLiteral("d.png")).Style, 2);
    EXPECT_TRUE(dialog->List().item(2)->isSelected()) << "d.png is still the one selected";
    // The entry now shown second is c.png, and it is c.png that changes.
    Select(*dialog, {1});
    dialog->Combo1_Click(1);
    EXPECT_EQ(PictureNamed(2, QStringLiteral("c.png")).Style, 1);
    EXPECT_EQ(PictureNamed(2, QStringLiteral("d.png")).Style, 2);
    Select(*dialog, {3});
    t.prompter.ExpectMessage(ConfirmMessage(), MessageAnswer::Yes);
    settings().ConfirmDelete = true;
    dialog->Command4_Click();
    EXPECT_EQ(FileNames(2), (QStringList{"a.png", "c.png", "d.png"}));
}

// The tree's selection serves as the sign: sea.png stays selected if the tree is left alone. The
// second click and the rebuild afterwards then show by colour that the dialog has not mixed up the
// thumbnails.
TEST_F(MultiSelectTest, ClosingWithoutAChangeLeavesTheTreeAndItsThumbnails) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    const int sea = window.FindNode(QStringLiteral("sea.png"));
    window.tree().SelectNode(sea);
    window.ClickNode(sea);
    auto dialog = OpenDialog(window);
    dialog->Command3_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window.tree().SelectedNode()->key, QStringLiteral("sea.png")) << "not rebuilt";
    // Every picture still has its own thumbnail, shown again or rebuilt.
    window.ClickNode(sea);
    EXPECT_EQ(ImageColour(window.pane().Picture2().Bitmap()), QColor(Qt::blue));
    window.RefreshTree();
    EXPECT_EQ(NodeColour(window, window.FindNode(QStringLiteral("beach.png"))), QColor(Qt::red));
    EXPECT_EQ(NodeColour(window, window.FindNode(QStringLiteral("d.png"))), QColor(Qt::magenta));
}

// A sound picked in the pane is still in memory alone when the dialog opens. Opening has to write
// it to the file, or a later read of the library would lose the choice.
TEST_F(MultiSelectTest, ASoundChosenInThePaneAndNotYetWrittenIsKept) {
    PrepareHome(TwoFolders, [](Settings& s) { s.PlaySounds = true; });
    const QString sound = MakeSound("ding.wav");
    Frmmain& window = Open();
    const int beach = window.FindNode(QStringLiteral("beach.png"));
    window.tree().SelectNode(beach);
    window.ClickNode(beach);
    t.prompter.ExpectOpenFile(sound);
    window.pane().Command1_Click();
    auto dialog = OpenDialog(window);
    Select(*dialog, {0});
    EXPECT_EQ(Child<QLineEdit>(*dialog, "Text1")->text(), sound);
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains(sound.toLocal8Bit()));
}

// a.png is already marked deleted and b.png is deleted in the dialog, which leaves 2 pictures in
// Holidays and 3 in Nature, the 5 of the status text.
TEST_F(MultiSelectTest, ClosingAfterAChangeRebuildsTheTree) {
    PrepareHome(TwoFolders);
    Frmmain& window = Open();
    // Deleted in the window before: not offered.
    library().FolderAt(2).Pictures[1].Deleted = -1;
    window.RefreshTree();
    ASSERT_TRUE(SaveLibrary(program()));
    auto dialog = OpenDialog(window);
    dialog->Slider().setValue(2);
    EXPECT_EQ(Entries(*dialog), (QStringList{"b.png", "c.png", "d.png", "e.png"}));
    Select(*dialog, {0});
    t.prompter.ExpectMessage(ConfirmMessage(), MessageAnswer::Yes);
    dialog->Command4_Click();
    dialog->Command3_Click();
    // The close clears the mark once it has dealt with the change.
    EXPECT_FALSE(dialog->ListChanged());
    // FindNode gives 0 for a name that is not in the tree; the nodes themselves count from 1.
    EXPECT_EQ(window.FindNode(QStringLiteral("b.png")), 0);
    EXPECT_EQ(window.tree().NodeAt(1)->text, QStringLiteral("Holidays (2)"));
    EXPECT_EQ(StatusText(window), QStringLiteral("5 Images In 2 Folders."));
    EXPECT_EQ(NodeColour(window, window.FindNode(QStringLiteral("c.png"))), QColor(Qt::cyan));
    EXPECT_FALSE(program().flags().Busy);
}

} // namespace
} // namespace murivista::test
