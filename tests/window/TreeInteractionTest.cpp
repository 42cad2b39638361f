/*
 * Drives the main window's folder tree as a user would, with right clicks, the menu key, Delete,
 * the toolbar and dropped files, and checks what becomes of the library, its file, the tree, the
 * status text and the desktop. Each test prepares a home, opens the window, says beforehand how
 * menus and questions are to be answered, and then sends the event. Menu commands and drops are
 * worked from the event loop after their event, so the events are processed before results are
 * checked. The last test needs no window: it checks the menu's enabled items against a table.
 */
#include "engine/ProgramFiles.h"
#include "imaging/ImagingTestSupport.h"
#include "window/ModalDialog.h"
#include "window/Properties.h"
#include "window/RightClick.h"
#include "window/ViewAVI.h"
#include "window/WindowFixture.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace murivista::test {
namespace {

// Nodes are addressed by their position in the expanded tree, counted from 1 with folders
// included: 1 Holidays, 2 beach.png, 3 sea.png, 4 Nature, 5 tree.png. A change to this list shifts
// the numbers used in the tests below.
const QVector<FolderSpec> Library2 = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.png"), Qt::red}, {QStringLiteral("sea.png"), Qt::blue}}},
    {QStringLiteral("Nature"), {{QStringLiteral("tree.png"), Qt::green}}},
};

Message ConfirmQuestion() {
    return {QStringLiteral("Are you sure you want to delete this item ?"),
            QStringLiteral("Confirm"), MessageIcon::Question, MessageButtons::YesNo};
}

// The menu as the user saw it, and the item the test picks in it.
struct ShownMenu {
    // In screen coordinates, as it is compared with NodeScreenRect.
    QPoint position;
    // Object names of the enabled items in menu order, separators left out.
    QStringList enabled;
};

class TreeInteractionTest : public WindowFixture {
protected:
    // Pictures under a collapsed folder have no place on the screen, so the tests that right-click
    // a picture need the tree expanded first.
    Frmmain& OpenExpanded() {
        Frmmain& window = Open();
        window.tree().expandAll();
        return window;
    }

    // Answers the context menu with the item `choose` (empty: none); every
    // menu shown is recorded.
    void AnswerMenus(Frmmain& window, const QString& choose) {
        // `choose` is captured by value because the function is called later, when a menu opens
        // and AnswerMenus has long returned. It stands in for the menu's own popup, so no test
        // waits for a user.
        ContextMenuForm(window).SetPopUpMenu([this, choose](QMenu& menu, const QPoint& position) {
            ShownMenu shown{position, {}};
            QAction* chosen = nullptr;
            for (QAction* item : menu.actions()) {
                if (item->isEnabled() && !item->isSeparator()) {
                    shown.enabled.append(item->objectName());
                }
                // Tested apart from the enabled check, so a disabled item would be picked as well;
                // the tests compare the `enabled` list to cover that.
                if (item->objectName() == choose) {
                    chosen = item;
                }
            }
            // Records add up over the whole test and are not cleared by a second AnswerMenus,
            // hence menus.last() where two menus are shown.
            menus.append(shown);
            return chosen;
        });
    }

    // The event carries the same point twice, in viewport and in screen coordinates. It goes to
    // the viewport, which is the widget that receives mouse events in a Qt item view.
    void RightClickAt(Frmmain& window, const QPoint& inViewport) {
        QWidget* viewport = window.tree().viewport();
        QContextMenuEvent request(QContextMenuEvent::Mouse, inViewport,
                                  viewport->mapToGlobal(inViewport));
        QCoreApplication::sendEvent(viewport, &request);
        QCoreApplication::processEvents(); // the chosen command runs from the event loop
    }

    void RightClickNode(Frmmain& window, int position) {
        const QRect onScreen = window.tree().NodeScreenRect(position);
        // A failed ASSERT leaves only this helper, not the test that called it: no click is sent,
        // and the test goes on to its own checks.
        ASSERT_FALSE(onScreen.isEmpty()) << "node " << position << " is not shown";
        RightClickAt(window, window.tree().viewport()->mapFromGlobal(onScreen.center()));
    }

    // Sent to the tree itself, since key events go to the view and not to its viewport. The
    // deletion is done before sendEvent returns, so no events need processing afterwards.
    void ReleaseDelete(Frmmain& window, bool autoRepeat) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(),
                          autoRepeat);
        QCoreApplication::sendEvent(&window.tree(), &release);
    }

    QVector<ShownMenu> menus;
};

TEST_F(TreeInteractionTest, ARightClickActsOnTheNodeUnderThePointer) {
    PrepareHome(Library2, [](Settings& s) { s.ConfirmDelete = true; });
    Frmmain& window = OpenExpanded();
    window.ClickNode(2); // beach.png chosen first
    window.tree().SelectNode(2);
    AnswerMenus(window, QStringLiteral("mnuDelete"));
    // Has to be set before the click, because the question comes up while the click is still being
    // worked.
    t.prompter.ExpectMessage(ConfirmQuestion(), MessageAnswer::Yes);
    RightClickNode(window, 3); // sea.png

    // The chosen picture was beach.png, so everything below tells the two apart: sea.png under the
    // pointer goes and beach.png stays.
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0].enabled, (QStringList{"mnuDelete", "mnuProperties", "mnuSwitchTo"}));
    EXPECT_EQ(library().FolderOfPicture(QStringLiteral("beach.png")), QStringLiteral("Holidays"));
    EXPECT_TRUE(library().FolderOfPicture(QStringLiteral("sea.png")).isEmpty());
    EXPECT_EQ(library().CountPictures(), 2);
    // Deleting takes the picture out of the library and removes its stored thumbnail, but leaves
    // the user's own picture file on disk.
    EXPECT_FALSE(QFile::exists(ThumbnailFilePath(program().Home(), QStringLiteral("sea.wdt"))));
    EXPECT_TRUE(QFile::exists(PicturePath(QStringLiteral("sea.png"))));
    // Read back from disk, to show that the deletion was written at once and not only made in
    // memory.
    EXPECT_NE(t.ReadHomeFile(files::Library).indexOf("beach.png"), -1);
    EXPECT_EQ(t.ReadHomeFile(files::Library).indexOf("sea.png"), -1);
}

TEST_F(TreeInteractionTest, FoldersOfferRenameAndNothingOpensOnEmptySpace) {
    PrepareHome(Library2);
    Frmmain& window = OpenExpanded();
    AnswerMenus(window, QString());
    RightClickNode(window, 4); // Nature
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0].enabled, (QStringList{"mnuDelete", "mnuRename"}));
    // No item was picked, so it is the right click alone that moved the selection to the folder.
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("Nature"));
    EXPECT_EQ(window.tree().SelectedNode()->position, 4);

    // Three pixels above the lower edge of the viewport, which is below the last of the five
    // nodes. The count staying at 1 shows that no second menu was recorded.
    RightClickAt(window, {5, window.tree().viewport()->height() - 3});
    EXPECT_EQ(menus.size(), 1) << "no menu below the last node";
}

TEST_F(TreeInteractionTest, TheMenuKeyOpensTheMenuOfTheSelectedNode) {
    PrepareHome(Library2);
    Frmmain& window = OpenExpanded();
    window.tree().SelectNode(5);
    window.ClickNode(5);
    AnswerMenus(window, QString());
    // A keyboard request has no useful pointer position. The point given is the tree's corner,
    // while the menu is expected at the centre of the selected node.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {0, 0},
                              window.tree().mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(&window.tree(), &request);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0].enabled, (QStringList{"mnuDelete", "mnuProperties", "mnuSwitchTo"}));
    EXPECT_EQ(menus[0].position, window.tree().NodeScreenRect(5).center());
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("tree.png"));
}

TEST_F(TreeInteractionTest, DeleteDeletesOncePerPressAndAsksFirst) {
    PrepareHome(Library2, [](Settings& s) { s.ConfirmDelete = true; });
    Frmmain& window = OpenExpanded();
    window.tree().SelectNode(1);
    window.ClickNode(1);
    // A key held down sends releases marked as auto-repeat. No question is expected yet at this
    // point, so these have to be ignored before anything is asked.
    ReleaseDelete(window, true);
    ReleaseDelete(window, true);
    EXPECT_EQ(library().CountFolders(), 2) << "auto-repeats delete nothing";

    t.prompter.ExpectMessage(ConfirmQuestion(), MessageAnswer::No);
    // The final release of the key is the one that counts, and answering No leaves both folders in
    // place.
    ReleaseDelete(window, false);
    EXPECT_EQ(library().CountFolders(), 2);

    t.prompter.ExpectMessage(ConfirmQuestion(), MessageAnswer::Yes);
    ReleaseDelete(window, false);
    EXPECT_EQ(library().CountFolders(), 1);
    // Holidays took its two pictures with it, which leaves Nature and tree.png; Nature has moved
    // up from position 4 to 1.
    EXPECT_EQ(window.tree().NodeCount(), 2);
    EXPECT_EQ(StatusText(window), QStringLiteral("1 Images In 1 Folders."));

    // The last folder gone, the library is read again: no deleted slot stays.
    t.prompter.ExpectMessage(ConfirmQuestion(), MessageAnswer::Yes);
    window.tree().SelectNode(1);
    ReleaseDelete(window, false);
    // FolderCount includes deleted slots, unlike CountFolders, so 0 here shows the slots
    // themselves are gone.
    EXPECT_EQ(library().FolderCount(), 0);
}

TEST_F(TreeInteractionTest, CreateNewFolderAddsSelectsAndWritesIt) {
    PrepareHome(Library2);
    Frmmain& window = Open();
    // The menu item and the toolbar button lead to the same result. The second folder gets "New
    // Folder1" because the first has already taken the plain name.
    MenuItem(window, QStringLiteral("mnuCreateFolder"))->trigger();
    ToolbarButton(window, QStringLiteral("tbNewFolder"))->trigger();
    // The home starts with two folders, so the new ones are appended at 3 and 4.
    EXPECT_EQ(library().FolderAt(3).Name, QStringLiteral("New Folder"));
    EXPECT_EQ(library().FolderAt(4).Name, QStringLiteral("New Folder1"));
    const std::optional<TreeNode> selected = window.tree().SelectedNode();
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->key, QStringLiteral("New Folder1"));
    EXPECT_NE(t.ReadHomeFile(files::Library).indexOf("New Folder1"), -1);
}

TEST_F(TreeInteractionTest, RenameAsksForTheNameAndShowsTheFolderUnderIt) {
    PrepareHome(Library2);
    Frmmain& window = OpenExpanded();
    AnswerMenus(window, QStringLiteral("mnuRename"));
    // The spaces around the typed name are trimmed before it is stored, as the checks for
    // "Forests" show.
    t.prompter.ExpectInput(QStringLiteral(" Forests "));
    RightClickNode(window, 4);
    EXPECT_EQ(t.prompter.Inputs().value(0).defaultText, QStringLiteral("Nature"));
    EXPECT_EQ(library().FolderAt(2).Name, QStringLiteral("Forests"));
    // The folder keeps its place in the tree and is found under the new name.
    EXPECT_EQ(window.tree().FindNode(QStringLiteral("Forests")), 4);
    EXPECT_NE(t.ReadHomeFile(files::Library).indexOf("Forests\r\n"), -1);
}

TEST_F(TreeInteractionTest, RemoveAllFoldersAsksThenClearsTheLibraryAndEveryThumbnail) {
    PrepareHome(Library2);
    Frmmain& window = Open();
    // This thumbnail belongs to no picture in the library, so the directory only ends up empty if
    // everything in it is removed, not just the thumbnails of known pictures.
    t.WriteHomeFile(QStringLiteral("thumbnails/stray.wdt"), "x");
    const Message question{
        QStringLiteral("Are you sure you want to remove all the folders, this action is "
                       "permanent !! "),
        QStringLiteral("Delete All Folders"), MessageIcon::Question, MessageButtons::YesNo};
    t.prompter.ExpectMessage(question, MessageAnswer::No);
    MenuItem(window, QStringLiteral("mnuRemoveFolders"))->trigger();
    EXPECT_EQ(library().CountFolders(), 2);

    t.prompter.ExpectMessage(question, MessageAnswer::Yes);
    MenuItem(window, QStringLiteral("mnuRemoveFolders"))->trigger();
    EXPECT_EQ(library().FolderCount(), 0);
    // An emptied library still has its file, which holds the folder count 0 and a line end.
    EXPECT_EQ(t.ReadHomeFile(files::Library), QByteArray("0\r\n")) << "written anew, empty";
    EXPECT_TRUE(QDir(t.HomeFile(QStringLiteral("thumbnails"))).isEmpty());
    // As with a single deletion, the pictures themselves are kept.
    EXPECT_TRUE(QFile::exists(PicturePath(QStringLiteral("beach.png"))));
    EXPECT_EQ(window.tree().NodeCount(), 0);
    EXPECT_EQ(StatusText(window), QStringLiteral("0 Images In 0 Folders."));
    EXPECT_FALSE(program().flags().Busy);
}

TEST_F(TreeInteractionTest, SwitchToMakesThePictureTheWallpaperAndKeepsTheTimerStopped) {
    // With the timer setting on, an interval of 0 at the end shows that switching did not start
    // the timer while the window is open.
    PrepareHome(Library2, [](Settings& s) { s.ChangeOnTimer = true; });
    Frmmain& window = OpenExpanded();
    AnswerMenus(window, QStringLiteral("mnuSwitchTo"));
    RightClickNode(window, 5); // tree.png
    // Node 5 is the first picture of the second folder, so the positions become folder 2, picture
    // 1.
    EXPECT_EQ(program().positions().CurrentFolder, 2);
    EXPECT_EQ(program().positions().CurrentPicture, 1);
    ASSERT_EQ(t.desktop.calls.size(), 1);
    EXPECT_EQ(t.timer.interval, 0);
    EXPECT_TRUE(host.IsOpen());
}

TEST_F(TreeInteractionTest, SwitchToAMissingPictureTellsSoAndEndsNothing) {
    PrepareHome(Library2);
    Frmmain& window = OpenExpanded();
    // A copy taken before the switch, so that the positions can be compared after it has failed.
    const Positions before = program().positions();
    ASSERT_TRUE(QFile::remove(PicturePath(QStringLiteral("tree.png"))));
    AnswerMenus(window, QStringLiteral("mnuSwitchTo"));
    window.tree().SelectNode(5); // chosen before its file went
    t.prompter.ExpectMessage(MissingPictureMessage());
    RightClickNode(window, 5);
    // The failed switch must leave everything as it was: no call to the desktop, the same
    // positions, and both the agent and the window still running.
    EXPECT_TRUE(t.desktop.calls.isEmpty());
    EXPECT_FALSE(agent.Ended());
    EXPECT_TRUE(host.IsOpen());
    EXPECT_EQ(program().positions().CurrentFolder, before.CurrentFolder);
    EXPECT_EQ(program().positions().NextFolder, before.NextFolder);
    EXPECT_EQ(program().positions().NextPicture, before.NextPicture);
    EXPECT_TRUE(window.pictureMissing());
}

TEST_F(TreeInteractionTest, ThePictureItemsOpenTheirDialogsForTheNode) {
    PrepareHome(
        {{QStringLiteral("Films"),
          {{QStringLiteral("still.png"), Qt::red}, {QStringLiteral("MOVIE.avi"), Qt::red}}}});
    FixtureDir videos;
    // QFile::copy does not overwrite, so a file already at that path has to go before the real
    // video can take its name.
    QFile::remove(PicturePath(QStringLiteral("MOVIE.avi")));
    ASSERT_TRUE(QFile::copy(videos.MakeAvi(QStringLiteral("clip.avi"), 6),
                            PicturePath(QStringLiteral("MOVIE.avi"))));
    Frmmain& window = OpenExpanded();
    window.tree().SelectNode(2);
    window.ClickNode(2);

    AnswerMenus(window, QStringLiteral("mnuPickFrame"));
    // The right click does not return while the dialog it opened is modal. The second function
    // therefore runs inside that time, makes its checks and presses the button that ends the
    // dialog.
    EXPECT_TRUE(WhileModal<ViewAVI>([&] { RightClickNode(window, 3); },
                                    [](ViewAVI& dialog) {
                                        EXPECT_EQ(dialog.FrameCount(), 6);
                                        dialog.Command2_Click();
                                    }));
    ASSERT_EQ(menus.size(), 1);
    // The frame item is enabled for "MOVIE.avi", as its name ends in avi; still.png below gets the
    // same list without it.
    EXPECT_EQ(menus[0].enabled,
              (QStringList{"mnuDelete", "mnuProperties", "mnuPickFrame", "mnuSwitchTo"}));

    AnswerMenus(window, QStringLiteral("mnuProperties"));
    EXPECT_TRUE(WhileModal<Properties>([&] { RightClickNode(window, 2); },
                                       [](Properties& dialog) {
                                           EXPECT_EQ(dialog.PictureName(),
                                                     QStringLiteral("still.png"));
                                           dialog.Command1_Click();
                                       }));
    EXPECT_EQ(menus.last().enabled, (QStringList{"mnuDelete", "mnuProperties", "mnuSwitchTo"}));
    // Neither dialog changes the wallpaper by being opened and closed.
    EXPECT_TRUE(t.desktop.calls.isEmpty());
}

TEST_F(TreeInteractionTest, FilesDroppedOnTheTreeAreAddedAsACopy) {
    PrepareHome(Library2);
    Frmmain& window = OpenExpanded();
    // Nature is made the chosen folder, and the dropped picture is expected there although the
    // drop point lies near the top of the tree.
    window.tree().SelectNode(4);
    window.ClickNode(4);
    const QString dropped = t.HomeFile(QStringLiteral("new/lake.png"));
    QDir().mkpath(QFileInfo(dropped).absolutePath());
    QImage lake(80, 60, QImage::Format_RGB32);
    lake.fill(Qt::cyan);
    ASSERT_TRUE(lake.save(dropped, "PNG"));

    QMimeData data;
    // Only the first address names a local file. The web address is passed over, so the status
    // counts four images: three from the home and lake.png.
    data.setUrls({QUrl::fromLocalFile(dropped), QUrl(QStringLiteral("https://example.org/a.png"))});
    QWidget* viewport = window.tree().viewport();
    const QPoint at(10, 10);
    // The drag offers both copy and move. The tree has to settle on copy, since a source told that
    // its file was moved may delete it.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    // The drop event carries its own action, so the choice of copy has to be made again here.
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // The import runs here, after the drop event has returned.
    QCoreApplication::processEvents();

    EXPECT_EQ(library().FolderOfPicture(QStringLiteral("lake.png")), QStringLiteral("Nature"));
    EXPECT_TRUE(QFile::exists(dropped)) << "never moved";
    const int node = window.tree().FindNode(QStringLiteral("lake.png"));
    // FindNode gives 0 for a key that is not in the tree, as positions start at 1.
    ASSERT_NE(node, 0);
    EXPECT_EQ(NodeColour(window, node), QColor(Qt::cyan));
    EXPECT_EQ(StatusText(window), QStringLiteral("4 Images In 2 Folders."));
}

// Dragged addresses that name no local file: the drop is taken and does
// what every drop does; a drag of text alone is refused.
TEST_F(TreeInteractionTest, ADropOfAddressesOnlyAsksAndWritesTheLibrary) {
    // The question about sounds is expected below, and this setting is turned on for it.
    PrepareHome(Library2, [](Settings& s) { s.PlaySounds = true; });
    Frmmain& window = OpenExpanded();
    // With the file removed, finding it again at the end shows that the drop wrote it.
    ASSERT_TRUE(QFile::remove(t.HomeFile(files::Library)));
    QWidget* viewport = window.tree().viewport();
    const QPoint at(10, 10);

    QMimeData text;
    text.setText(QStringLiteral("just words"));
    QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Seen only once the drop rebuilds the tree, counts and writes.
    library().AppendFolder(QStringLiteral("Extra"));
    // The question comes even though the drop brings no picture to assign a sound to.
    t.prompter.ExpectMessage(
        {QStringLiteral("Do you wish to assign a generic sound to all of the images which are "
                        "added. (No sounds will be assigned if you select no)."),
         QStringLiteral("Assign Sounds ?"), MessageIcon::Question, MessageButtons::YesNo},
        MessageAnswer::No);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    QCoreApplication::processEvents(); // the drop is worked once its event is over
    EXPECT_TRUE(t.prompter.AllAnswered());
    EXPECT_TRUE(t.HomeFileExists(files::Library));
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains("Extra"));
    EXPECT_NE(window.tree().FindNode(QStringLiteral("Extra")), 0);
    // "Extra" holds no pictures, so the folder count grows from 2 to 3 while the images stay at 3.
    EXPECT_EQ(StatusText(window), QStringLiteral("3 Images In 3 Folders."));
    EXPECT_EQ(library().CountPictures(), 3);
}

// Esc while a dropped directory is still being imported: the status says
// so, and the import stops where it is.
TEST_F(TreeInteractionTest, EscStopsADirectoryImportThatIsStillRunning) {
    PrepareHome(Library2);
    Frmmain& window = OpenExpanded();
    const QString directory = t.HomeFile(QStringLiteral("many"));
    QDir().mkpath(directory);
    constexpr int kPictures = 40;
    for (int i = 0; i < kPictures; ++i) {
        QImage picture(24, 16, QImage::Format_RGB32);
        // The hues run from 0 to 39 * 9 = 351, inside the 0 to 359 that fromHsv takes, so each
        // picture has a colour of its own.
        picture.fill(QColor::fromHsv(i * 9, 200, 200));
        ASSERT_TRUE(picture.save(QStringLiteral("%1/p%2.png").arg(directory).arg(i), "PNG"));
    }
    auto* cancel = Control<QPushButton>(window, "Cancel");
    QString statusWhenPressed;
    // Stays at -1 until Esc has been pressed, which also keeps the pump from pressing it a second
    // time.
    int picturesWhenPressed = -1;
    // Pressed as soon as the running import shows Cancel, at one of the
    // times it lets the window's events run (as the real pump does).
    t.pump.onCall = [&](int) {
        // Lets the window catch up first, so the state of Cancel read next is what a user would
        // see at that moment.
        QCoreApplication::processEvents();
        if (picturesWhenPressed < 0 && cancel->isVisible() && cancel->isEnabled()) {
            // Noted before the key is sent, since the cancelled import may change both afterwards.
            statusWhenPressed = StatusText(window);
            picturesWhenPressed = library().CountPictures();
            // Goes to the window and not to the button, to test the Esc key itself.
            QTest::keyClick(&window, Qt::Key_Escape);
        }
    };

    window.tree().SelectNode(1);
    window.ClickNode(1);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(directory)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.tree().viewport(), &enter);
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.tree().viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    // The whole import runs inside this call, calling the pump function above again and again, and
    // it returns once the import has stopped.
    QCoreApplication::processEvents(); // the drop is worked once its event is over

    EXPECT_EQ(statusWhenPressed, QStringLiteral("Loading In New Images. Please Wait ..."));
    // Fails with -1 if Cancel was never shown. Otherwise the count includes the three pictures the
    // home began with.
    ASSERT_GE(picturesWhenPressed, 3);
    // A full import would give 3 + 40 = 43 pictures, so anything less shows that it was cut short.
    EXPECT_LT(library().CountPictures(), 3 + kPictures) << "the import went on to its end";
    EXPECT_FALSE(program().flags().Busy);
    // The request has to be cleared with the import it stopped, or it would still stand for the
    // next piece of work.
    EXPECT_FALSE(program().flags().CancelRequested);
    EXPECT_FALSE(cancel->isVisible());
}

TEST(ContextMenuState, ItemsFollowTheKindOfNode) {
    // `enabled` is read by index with ContextCommand, so its columns must keep the order of that
    // enumeration.
    struct Case {
        const char* what;
        TreeItem::Kind kind;
        const char* key;
        bool missing;
        std::array<bool, kCommandCountOf<ContextCommand>>
            enabled; // Delete, Rename, Properties, Frame, Switch
    };
    // The folder's name ends in AVI to show that the kind of node comes before its name. A missing
    // picture loses only Properties: Switch stays enabled, and choosing it is what brings up the
    // message about the missing file.
    const Case cases[] = {
        {"folder", TreeItem::Kind::Folder, "Films AVI", false, {true, true, false, false, false}},
        {"picture", TreeItem::Kind::Picture, "beach.jpg", false, {true, false, true, false, true}},
        {"animation", TreeItem::Kind::Picture, "MOVIE.avi", false, {true, false, true, true, true}},
        {"video of another kind",
         TreeItem::Kind::Picture,
         "movie.mpg",
         false,
         {true, false, true, false, true}},
        {"missing picture",
         TreeItem::Kind::Picture,
         "gone.avi",
         true,
         {true, false, false, true, true}},
    };
    for (const Case& c : cases) {
        const ContextMenuState state(c.kind, QString::fromLatin1(c.key), c.missing);
        for (std::size_t i = 0; i < kCommandCountOf<ContextCommand>; ++i) {
            EXPECT_EQ(state.Enabled(static_cast<ContextCommand>(i)), c.enabled[i])
                << c.what << ", item " << i;
        }
    }
}

} // namespace
} // namespace murivista::test
