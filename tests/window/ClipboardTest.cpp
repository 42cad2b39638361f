/*
 * Copies, cuts and pastes pictures through the library window and checks the clipboard, the
 * library in memory, the library file and the image files on disk. A test prepares a home, opens
 * the window on a tree node, queues the answers to the expected boxes in the order they will come,
 * and then triggers the menu item. The queue has to be complete before the trigger, since a whole
 * dialogue of boxes runs inside that one call. Most failure tests compare the library with its
 * state before, because a failed step must add or delete nothing.
 */
#include "imaging/ImagingTestSupport.h"
#include "platform/FileSystem.h"
#include "support/SaveFaults.h"
#include "window/WindowFixture.h"

#include <QImageReader>

namespace murivista::test {
namespace {

// Three pictures in two folders, which count from 1: Holidays is 1 and Nature is 2. The size of
// beach.png and the capital extension of Sea.PNG matter to the tests below.
const QVector<FolderSpec> Library2 = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.png"), Qt::red, {64, 48}}, {QStringLiteral("Sea.PNG"), Qt::blue}}},
    {QStringLiteral("Nature"), {{QStringLiteral("tree.png"), Qt::green}}},
};

// Shown once at the start of a paste, however many file boxes follow.
Message NewImageMessage() {
    return {QStringLiteral("Please choose the directory and filename for the new image."),
            QStringLiteral("New Image"), MessageIcon::Information, MessageButtons::Ok};
}

// Asked by a cut while ConfirmDelete is on, after the picture has been copied.
Message ConfirmQuestion() {
    return {QStringLiteral("Are you sure you want to delete this item ?"),
            QStringLiteral("Confirm"), MessageIcon::Question, MessageButtons::YesNo};
}

class ClipboardTest : public WindowFixture {
protected:
    Frmmain& OpenOn(const QString& key) {
        Frmmain& window = Open();
        Choose(window, key);
        return window;
    }

    // Selects the node and then calls the click handler, so the window shows the picture as it
    // would for a user. A key that is not in the tree gives node 0; the assertion then leaves this
    // helper, not the test that called it.
    void Choose(Frmmain& window, const QString& key) {
        const int node = window.FindNode(key);
        ASSERT_NE(node, 0) << key.toStdString();
        window.tree().SelectNode(node);
        window.ClickNode(node);
    }

    QImage Clipboard() { return QGuiApplication::clipboard()->image(); }

    // An image the user copied elsewhere: 20 x 10, of one colour.
    void PutOnClipboard(const QColor& colour) {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(colour);
        QGuiApplication::clipboard()->setImage(image);
    }

    // A path in a directory of its own, apart from the library's pictures, so a test can list what
    // a paste wrote there.
    QString NewFile(const QString& name) { return t.HomeFile(QStringLiteral("new/") + name); }

    // Goes through the menu item, so a disabled one fails the test. Afterwards no expected box may
    // be left over, and the Busy flag must be down again, also when the command failed.
    void Run(Frmmain& window, const char* item) {
        QAction* action = MenuItem(window, QString::fromLatin1(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        EXPECT_TRUE(t.prompter.AllAnswered()) << item;
        EXPECT_FALSE(program().flags().Busy);
    }

    // The menu item is brought up to date first, because Run refuses a disabled one. It needs a
    // selected node; a test without a selection has to call the handler itself.
    void Paste(Frmmain& window) {
        window.EnableToolbar(window.tree().SelectedNode()->isFolder); // the clipboard changed
        Run(window, "mnuPasteImage");
    }

    // Slots count from 1. A deleted picture can still have its slot, marked by a Deleted that is
    // not 0, so such slots are skipped.
    QStringList NamesIn(qint16 folder) {
        QStringList names;
        const Folder& entries = library().FolderAt(folder);
        for (int slot = 1; slot <= entries.PictureCount(); ++slot) {
            if (entries.Pictures[slot].Deleted == 0) {
                names.append(entries.Pictures[slot].Name);
            }
        }
        return names;
    }

    // This runs before the test prepares its home, and mkpath also makes any parent directory that
    // is missing.
    void SetUp() override { QDir().mkpath(t.HomeFile(QStringLiteral("new"))); }
};

TEST_F(ClipboardTest, CopyPutsThePictureAtFullSizeAndLeavesEverythingElse) {
    PrepareHome(Library2, [](Settings& s) { s.ShowLargeInMain = true; });
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    // Kept from before the copy, which needs the picture at its full size and must then put the
    // scaled view back.
    const QImage shown = window.pane().Image1().Bitmap();
    Run(window, "mnuCopyImage");
    // The size given in Library2, not the size of the view.
    EXPECT_EQ(Clipboard().size(), QSize(64, 48));
    EXPECT_EQ(ImageColour(Clipboard()), QColor(Qt::red));
    EXPECT_EQ(window.pane().Image1().Bitmap().size(), shown.size()) << "scaled back";
    EXPECT_EQ(library().CountPictures(), 3);
    EXPECT_EQ(StatusText(window), QStringLiteral("3 Images In 2 Folders."));
    // The clipboard now holds a picture: Paste is offered.
    EXPECT_TRUE(MenuItem(window, QStringLiteral("mnuPasteImage"))->isEnabled());
}

TEST_F(ClipboardTest, CutDeletesTheEntryOnceConfirmedAndKeepsTheFile) {
    PrepareHome(Library2, [](Settings& s) { s.ConfirmDelete = true; });
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    t.prompter.ExpectMessage(ConfirmQuestion(), MessageAnswer::No);
    Run(window, "mnuCutImage");
    // The picture is on the clipboard even though the answer was No: the copy comes before the
    // question.
    EXPECT_EQ(ImageColour(Clipboard()), QColor(Qt::red));
    EXPECT_EQ(NamesIn(1), (QStringList{"beach.png", "Sea.PNG"}));
    const ImagingControl& image1 = window.pane().Image1();
    EXPECT_LE(image1.BitmapWidth(), image1.DisplayWidth()) << "the view is scaled back";

    // Emptied so that the red found below can only come from the second cut.
    QGuiApplication::clipboard()->clear();
    t.prompter.ExpectMessage(ConfirmQuestion(), MessageAnswer::Yes);
    Run(window, "mnuCutImage");
    EXPECT_EQ(ImageColour(Clipboard()), QColor(Qt::red));
    EXPECT_EQ(NamesIn(1), (QStringList{"Sea.PNG"}));
    EXPECT_FALSE(t.ReadHomeFile(files::Library).contains("beach.png"));
    // A cut takes the entry out of the library but never the user's file from the disk.
    EXPECT_TRUE(QFile::exists(PicturePath(QStringLiteral("beach.png"))));
    EXPECT_EQ(window.FindNode(QStringLiteral("beach.png")), 0);
}

TEST_F(ClipboardTest, ACutWhoseCopyFailedKeepsThePicture) {
    // Without the question, the failed copy is all that can keep the entry from being deleted.
    PrepareHome(Library2, [](Settings& s) { s.ConfirmDelete = false; });
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    QGuiApplication::clipboard()->clear();
    const QByteArray file = t.ReadHomeFile(files::Library);
    // The file turned into something no picture since it was shown.
    t.WriteHomeFile(QStringLiteral("pictures/beach.png"), "no longer a picture");
    // Only the beginning is compared, as the reason for the failure follows the colon.
    t.prompter.ExpectMessageStartingWith(
        {QStringLiteral("Murivista could not put this picture on the clipboard: "),
         QStringLiteral("Error Copying Image"), MessageIcon::Critical, MessageButtons::Ok});
    Run(window, "mnuCutImage");
    EXPECT_EQ(NamesIn(1), (QStringList{"beach.png", "Sea.PNG"}));
    EXPECT_EQ(t.ReadHomeFile(files::Library), file);
    EXPECT_NE(window.FindNode(QStringLiteral("beach.png")), 0);
    // The clipboard was emptied before, so nothing half copied has reached it.
    EXPECT_TRUE(Clipboard().isNull());
}

TEST_F(ClipboardTest, PasteWithoutAPictureOnTheClipboardSaysSo) {
    PrepareHome(Library2);
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    t.prompter.ExpectMessage({QStringLiteral("There is no data which can be pasted on the "
                                             "clipboard."),
                              QStringLiteral("No Data"), MessageIcon::Information,
                              MessageButtons::Ok});
    // Called directly, since Run would stop at a disabled item. The handler has to look at the
    // clipboard itself.
    window.mnuPasteImage_Click();
    EXPECT_TRUE(t.prompter.AllAnswered());
    // After the refusal the menu agrees with the clipboard, which holds text and no picture.
    EXPECT_FALSE(MenuItem(window, QStringLiteral("mnuPasteImage"))->isEnabled());
}

TEST_F(ClipboardTest, ThePastedImageIsSavedAsItsExtensionSaysAndJoinsTheFolder) {
    PrepareHome(Library2, [](Settings& s) { s.ShowLargeInMain = true; });
    Frmmain& window = OpenOn(QStringLiteral("Sea.PNG"));
    struct Case {
        const char* chosen;
        const char* written;
        const char* format; // as Qt names the format of the file written
    };
    // The extension is written in capitals and decides the format. A name without one, or with one
    // that is not known, is saved as JPEG: "dusk" becomes dusk.JPG and "dawn.xyz" becomes
    // dawn.JPG, while "noon.png" becomes noon.PNG.
    const Case cases[] = {
        {"sunset.jpg", "sunset.JPG", "jpeg"}, {"dusk", "dusk.JPG", "jpeg"},
        {"dawn.xyz", "dawn.JPG", "jpeg"},     {"noon.png", "noon.PNG", "png"},
        {"night.bmp", "night.BMP", "bmp"},    {"moon.tif", "moon.TIF", "tiff"},
    };
    for (const Case& c : cases) {
        PutOnClipboard(Qt::yellow);
        t.prompter.ExpectMessage(NewImageMessage());
        t.prompter.ExpectSaveFile(NewFile(QString::fromLatin1(c.chosen)));
        Paste(window);
        const QString written = NewFile(QString::fromLatin1(c.written));
        EXPECT_EQ(QImageReader(written).format(), QByteArray(c.format)) << c.chosen;
        EXPECT_TRUE(NamesIn(1).contains(QString::fromLatin1(c.written))) << c.chosen;
        // The new picture is shown, and the library file holds it.
        EXPECT_EQ(library().SelectedKey(), QString::fromLatin1(c.written));
        EXPECT_EQ(window.tree().SelectedNode()->key, QString::fromLatin1(c.written));
        // JPEG does not keep colours exactly, so a small difference from yellow is allowed.
        EXPECT_TRUE(Near(ImageColour(window.pane().Image1().Bitmap()), Qt::yellow, 8));
        EXPECT_TRUE(t.ReadHomeFile(files::Library).contains(written.toLocal8Bit()));
    }
    EXPECT_EQ(t.prompter.FileDialogs().first(),
              (FileDialogRequest{QString(), NewImageFilter(), DefaultStartDirectory(), QString(), 2,
                                 false}))
        << "JFIF chosen; the box asks nothing about replacing files itself";
    // The pictures went to the folder of the selected picture, and the other folder is as it was.
    EXPECT_EQ(NamesIn(2), QStringList{"tree.png"});
}

TEST_F(ClipboardTest, AFolderSelectedTakesThePicture) {
    PrepareHome(Library2);
    Frmmain& window = OpenOn(QStringLiteral("Nature"));
    PutOnClipboard(Qt::cyan);
    t.prompter.ExpectMessage(NewImageMessage());
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("lake.png")));
    Paste(window);
    // The selected folder itself takes the picture, after those it already has.
    EXPECT_EQ(NamesIn(2), (QStringList{"tree.png", "lake.PNG"}));
}

TEST_F(ClipboardTest, NamesThatCannotBeUsedSendTheUserBackToTheBox) {
    QVector<FolderSpec> folders = Library2;
    // A folder named like a picture file: "Old.png" would be saved as Old.PNG, and the library has
    // that key already.
    folders.append({QStringLiteral("Old.PNG"), {}});
    PrepareHome(folders);
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    PutOnClipboard(Qt::magenta);
    // The pixels are never set, and need not be: the test compares the bytes of the saved file,
    // not the picture.
    const QImage earlier(4, 4, QImage::Format_RGB32);
    ASSERT_TRUE(earlier.save(NewFile(QStringLiteral("taken.PNG")), "PNG"));
    const QByteArray takenBytes = t.ReadHomeFile(QStringLiteral("new/taken.PNG"));

    t.prompter.ExpectMessage(NewImageMessage());
    // Two full stops.
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("sun.set.png")));
    t.prompter.ExpectMessage({QStringLiteral("Your filename must not contain more than one full "
                                             "stop."),
                              QStringLiteral("Error"), MessageIcon::None, MessageButtons::Ok});
    // A picture of the library has the name (Sea.PNG), and OK chooses again.
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("Sea.png")));
    // Used for the clash with a picture and for the one with a folder. OK leads back to the file
    // box, Cancel ends the paste.
    const Message inLibrary{QStringLiteral("File already exists in array. Press OK to choose a "
                                           "new filename, or cancel to abort this process"),
                            QStringLiteral("Already Exists"), MessageIcon::Critical,
                            MessageButtons::OkCancel};
    t.prompter.ExpectMessage(inLibrary, MessageAnswer::Ok);
    // A file on disk has it, and No chooses again.
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("taken.png")));
    // The question is about taken.PNG, the name the file would get, not about the taken.png that
    // was typed.
    t.prompter.ExpectMessage({QStringLiteral("File already exists. Do you wish to overwrite ?"),
                              QStringLiteral("Already Exists"), MessageIcon::Question,
                              MessageButtons::YesNo},
                             MessageAnswer::No);
    // A folder's name, and Cancel gives up.
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("Old.png")));
    t.prompter.ExpectMessage(inLibrary, MessageAnswer::Cancel);
    // All four boxes and their messages run inside this one call.
    Paste(window);
    const QVector<FileDialogRequest>& boxes = t.prompter.FileDialogs();
    ASSERT_EQ(boxes.size(), 4);
    // Each box offers the name chosen in the one before.
    EXPECT_EQ(boxes[1].fileName, NewFile(QStringLiteral("sun.set.png")));
    // The name is offered as the user chose it, without the extension in capitals.
    EXPECT_EQ(boxes[3].fileName, NewFile(QStringLiteral("taken.png")));
    EXPECT_EQ(t.ReadHomeFile(QStringLiteral("new/taken.PNG")), takenBytes);
    // The earlier file is still the only one, so none of the refused names was written.
    EXPECT_EQ(QDir(t.HomeFile(QStringLiteral("new"))).entryList(QDir::Files),
              QStringList{"taken.PNG"});
    EXPECT_EQ(library().CountPictures(), 3);
    // The selection is shown again in place of the pasted image.
    EXPECT_EQ(ImageColour(window.pane().Image1().Bitmap()), QColor(Qt::red));
}

TEST_F(ClipboardTest, ReplacingAFileIsAskedOnceByTheProgramItself) {
    PrepareHome(Library2);
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    PutOnClipboard(Qt::magenta);
    // The sizes tell the files apart: 4 x 4 is the earlier picture, 20 x 10 the pasted one.
    const QImage earlier(4, 4, QImage::Format_RGB32);
    ASSERT_TRUE(earlier.save(NewFile(QStringLiteral("taken.PNG")), "PNG"));
    t.prompter.ExpectMessage(NewImageMessage());
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("taken.png")));
    t.prompter.ExpectMessage({QStringLiteral("File already exists. Do you wish to overwrite ?"),
                              QStringLiteral("Already Exists"), MessageIcon::Question,
                              MessageButtons::YesNo},
                             MessageAnswer::Yes);
    Paste(window);
    EXPECT_EQ(QImage(NewFile(QStringLiteral("taken.PNG"))).size(), QSize(20, 10));
    EXPECT_TRUE(NamesIn(1).contains(QStringLiteral("taken.PNG")));
}

TEST_F(ClipboardTest, ASaveThatFailsIsToldAndAddsNothing) {
    PrepareHome(Library2);
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    PutOnClipboard(Qt::magenta);
    const QByteArray file = t.ReadHomeFile(files::Library);
    // The beginning shared by both failures below. After either one the file box comes back, so
    // the user can try another name.
    const Message failed{QStringLiteral("Murivista could not save the file"),
                         QStringLiteral("Error Saving File"), MessageIcon::Critical,
                         MessageButtons::Ok};
    t.prompter.ExpectMessage(NewImageMessage());
    // A format the box offers that cannot be written, then a directory that
    // is not there.
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("lead.cmp")));
    t.prompter.ExpectMessageStartingWith(failed);
    t.prompter.ExpectSaveFile(t.HomeFile(QStringLiteral("nowhere/else.png")));
    t.prompter.ExpectMessageStartingWith(failed);
    // No file chosen, which is Cancel. It ends the round of boxes.
    t.prompter.ExpectSaveFile(std::nullopt);
    Paste(window);
    EXPECT_EQ(library().CountPictures(), 3);
    // The library file is the same byte for byte.
    EXPECT_EQ(t.ReadHomeFile(files::Library), file);
    EXPECT_FALSE(QFile::exists(NewFile(QStringLiteral("lead.CMP"))));
}

// A disk that fills up mid-save: the paste leaves neither its temporary
// beside the new image nor its note in the home.
TEST_F(ClipboardTest, ASaveCutShortLeavesNothingBehind) {
    PrepareHome(Library2);
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    PutOnClipboard(Qt::magenta);
    t.prompter.ExpectMessage(NewImageMessage());
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("full.png")));
    t.prompter.ExpectMessageStartingWith({QStringLiteral("Murivista could not save the file"),
                                          QStringLiteral("Error Saving File"),
                                          MessageIcon::Critical, MessageButtons::Ok});
    // The failed save leads back to the file box, and cancelling it ends the paste.
    t.prompter.ExpectSaveFile(std::nullopt);
    {
        // The fault lasts until the end of this block, so the checks below run without it.
        const SaveFault full(SaveFault::Step::Write, ENOSPC, 10);
        Paste(window);
    }
    // Hidden files are listed too, as a temporary whose name starts with a dot would otherwise go
    // unnoticed.
    EXPECT_EQ(QDir(t.HomeFile(QStringLiteral("new"))).entryList(QDir::Files | QDir::Hidden),
              QStringList());
    EXPECT_FALSE(t.HomeFileExists(files::UnfinishedPaste));
    EXPECT_EQ(library().CountPictures(), 3);
}

TEST_F(ClipboardTest, AWrittenImageThatCannotBeAddedIsToldAndAddsNothing) {
    PrepareHome(Library2);
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    PutOnClipboard(Qt::magenta);
    // Its thumbnail cannot be written: a directory holds the name.
    ASSERT_TRUE(QDir().mkpath(ThumbnailFilePath(program().Home(), QStringLiteral("odd.wdt"))));
    t.prompter.ExpectMessage(NewImageMessage());
    t.prompter.ExpectSaveFile(NewFile(QStringLiteral("odd.png")));
    // The image itself was written before the thumbnail failed, so the message tells the user
    // under which name it was saved.
    t.prompter.ExpectMessageStartingWith(
        {QStringLiteral("The new image was saved as \"") + NewFile(QStringLiteral("odd.PNG")),
         QStringLiteral("Error Adding Image"), MessageIcon::Critical, MessageButtons::Ok});
    Paste(window);
    EXPECT_EQ(library().CountPictures(), 3);
    // The failed entry must not reach the library file either, or it would turn up at the next
    // start.
    EXPECT_FALSE(t.ReadHomeFile(files::Library).contains("odd"));
}

TEST_F(ClipboardTest, WithoutAFolderToPutItInNothingIsAsked) {
    PrepareHome(Library2);
    Frmmain& window = OpenOn(QStringLiteral("beach.png"));
    PutOnClipboard(Qt::magenta);
    // Brings the toolbar up to date for a picture while there is still a selection.
    window.EnableToolbar(false);
    // The current item and the selection are separate things in a Qt tree, so both are cleared.
    window.tree().setCurrentItem(nullptr);
    window.tree().clearSelection();
    t.prompter.ExpectMessageStartingWith({QStringLiteral("Please choose the folder"),
                                          QStringLiteral("No Folder"), MessageIcon::Critical,
                                          MessageButtons::Ok});
    // The Paste helper reads the selected node, and there is none here.
    window.mnuPasteImage_Click();
    EXPECT_TRUE(t.prompter.AllAnswered());
    EXPECT_EQ(library().CountPictures(), 3);
    // Folders count from 1, so a picture put into folder 0 would belong to no folder the user can
    // see.
    EXPECT_EQ(library().FolderAt(0).PictureCount(), 0);
}

} // namespace
} // namespace murivista::test
