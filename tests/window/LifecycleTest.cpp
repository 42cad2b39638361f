/*
 * Checks what opening and closing the library window do to the state it shares with the rest of
 * the program: the timer, the tray flag, the picture positions and the files. The tests write a
 * small library into a home directory, open the window, and compare memory, status text and files
 * at each stage. Message boxes must be queued on the prompter before the step that raises them.
 * Events go through a counting pump, whose onCall hook lets a test act in the middle of a close or
 * a progress report.
 */
#include "engine/Rotation.h"
#include "platform/imaging/ImagingControl.h"
#include "support/LibraryDump.h"
#include "window/WindowFixture.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>

namespace murivista::test {
namespace {

// Folders and pictures are numbered from 1, so tree.png is picture 1 of folder 2. The colours tell
// which picture a preview shows.
const QVector<FolderSpec> Library3 = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.png"), Qt::red}, {QStringLiteral("sea.png"), Qt::blue}}},
    {QStringLiteral("Nature"), {{QStringLiteral("tree.png"), Qt::green}}},
};

using LifecycleTest = WindowFixture;

// The timer, the tray flag and the selected key are set beforehand to values an open window must
// not have, so the checks fail if opening leaves one of them alone.
TEST_F(LifecycleTest, OpeningStopsTheTimerReadsTheLibraryAndSelectsTheFirstFolder) {
    PrepareHome(Library3, [](Settings& s) { s.ChangeOnTimer = true; });
    t.timer.SetInterval(1000);
    program().flags().InTray = true;
    library().SetSelectedKey(QStringLiteral("stale"));
    Frmmain& window = Open();
    EXPECT_TRUE(host.IsOpen());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(program().flags().InTray);
    EXPECT_FALSE(icon.menuOffered) << "a right-click on the icon does nothing";
    EXPECT_FALSE(program().flags().Busy);
    // An interval of 0 stands for a stopped timer; it was 1000 before the window opened.
    EXPECT_EQ(t.timer.interval, 0);
    EXPECT_EQ(library().CountPictures(), 3);
    EXPECT_EQ(StatusText(window), QStringLiteral("3 Images In 2 Folders."));
    EXPECT_EQ(window.tree().SelectedNode()->position, 1);
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("Holidays"));
    EXPECT_TRUE(window.tree().isEnabled());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Murivista"));
    EXPECT_GE(window.width(), 523);
    EXPECT_GE(window.height(), 271);

    // Opening again only raises the open window.
    const int pumps = t.pump.calls;
    host.Open();
    EXPECT_EQ(host.Window(), &window);
    EXPECT_EQ(t.pump.calls, pumps);
}

TEST_F(LifecycleTest, ClosingWritesTheLibraryAndSettingsAndHandsBackToTheTray) {
    PrepareHome(Library3, [](Settings& s) { s.ChangeOnTimer = true; });
    Frmmain& window = Open();
    // An edit the window keeps in memory until it closes.
    library().FolderAt(2).Pictures[1].SoundFile = PicturePath(QStringLiteral("tree.png"));
    // Picture 1 of folder 2 is the last in the library, so the next one in order has to wrap round
    // to folder 1.
    program().positions().CurrentFolder = 2;
    program().positions().CurrentPicture = 1;
    program().flags().TickCount = 42;
    ASSERT_TRUE(window.close());
    EXPECT_FALSE(host.IsOpen());
    EXPECT_TRUE(program().flags().InTray);
    EXPECT_TRUE(icon.menuOffered);
    EXPECT_EQ(t.timer.interval, 1000);
    EXPECT_EQ(program().flags().TickCount, 42);
    EXPECT_EQ(StatusText(window), QStringLiteral("Clearing Cache, Please Wait ..."));
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains(PicturePath("tree.png").toLocal8Bit()));
    // The settings were written, the next picture chosen from the current one.
    EXPECT_EQ(t.ReadHomeFile(files::Settings).split('\n').value(0).trimmed(), QByteArray("2"));
    EXPECT_EQ(program().positions().NextFolder, 1);
    // The agent's menu was rebuilt with the previews of the positions.
    EXPECT_EQ(ImageColour(agent.Preview().toImage()), QColor(Qt::green));
    // Red is beach.png, picture 1 of folder 1, where the next position wrapped to; the green above
    // is tree.png, the current picture.
    EXPECT_EQ(ImageColour(agent.NextPicture().toImage()), QColor(Qt::red));
}

// Folder 5 does not exist in a library of two, so the close reports it, sets both positions to 0
// and forgets the picture marked as shown.
TEST_F(LifecycleTest, APositionTheLibraryLostRestartsTheSequenceOnce) {
    PrepareHome(Library3, [](Settings& s) { s.NoRepeat = true; });
    Open();
    program().positions().CurrentFolder = 5;
    program().positions().CurrentPicture = 1;
    program().shownList().Mark(1, 1, true);
    t.prompter.ExpectMessage(RestartingMessage());
    ASSERT_TRUE(host.Close());
    EXPECT_EQ(program().positions().CurrentFolder, 0);
    EXPECT_EQ(program().positions().CurrentPicture, 0);
    EXPECT_FALSE(program().shownList().IsShown(1, 1));
    EXPECT_TRUE(t.prompter.AllAnswered());

    const qsizetype messages = t.prompter.Messages().size();
    Open();
    ASSERT_TRUE(host.Close());
    EXPECT_EQ(t.prompter.Messages().size(), messages);
}

// While Busy is set, host.Close() and the window's own close() both have to refuse and leave the
// tray flag alone; the menu's exit works once Busy is cleared.
TEST_F(LifecycleTest, CloseIsRefusedWhileBusyAndExitClosesLikeTheCloseBox) {
    PrepareHome(Library3);
    Frmmain& window = Open();
    program().flags().Busy = true;
    EXPECT_FALSE(host.Close());
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(host.IsOpen());
    EXPECT_FALSE(program().flags().InTray);
    program().flags().Busy = false;
    MenuItem(window, QStringLiteral("mnuExit"))->trigger();
    EXPECT_FALSE(host.IsOpen());
    EXPECT_TRUE(program().flags().InTray);
}

TEST_F(LifecycleTest, TheAgentsExitClosesTheWindowFirst) {
    PrepareHome(Library3);
    Open();
    agent.mnuExit_Click();
    EXPECT_FALSE(host.IsOpen());
    EXPECT_TRUE(agent.Ended());
    EXPECT_TRUE(t.HomeFileExists(files::ShownList));
}

TEST_F(LifecycleTest, ALibraryReadOnlyInPartIsNeverWrittenBack) {
    PrepareHome(Library3);
    // The second folder's count is damaged: that folder is lost.
    QByteArray file = t.ReadHomeFile(files::Library);
    // The replacement matches the folder's name line and the count line below it, so it is the
    // count 1 that becomes x and can no longer be read as a number.
    file.replace("Nature\r\n1\r\n", "Nature\r\nx\r\n");
    t.WriteHomeFile(files::Library, file);
    // Told once: the file stays as it is, so reading it again finds its copy.
    t.prompter.ExpectMessageStartingWith(
        {QStringLiteral("Murivista could not read all of its library file"),
         QStringLiteral("Murivista"), MessageIcon::Information, MessageButtons::Ok});
    Frmmain& window = Open();
    EXPECT_EQ(StatusText(window), QStringLiteral("2 Images In 1 Folders."));
    // Compared byte for byte after opening and again after closing, since both steps write a
    // library that was read whole.
    EXPECT_EQ(t.ReadHomeFile(files::Library), file);
    ASSERT_TRUE(host.Close());
    EXPECT_EQ(t.ReadHomeFile(files::Library), file);
    EXPECT_TRUE(t.HomeFileExists(files::Library + QStringLiteral(".damaged")));
}

TEST_F(LifecycleTest, AWholeLibraryIsWrittenWhenTheTreeIsBuilt) {
    PrepareHome(Library3);
    // Blanks a reader accepts and a writer leaves out.
    QByteArray file = t.ReadHomeFile(files::Library);
    // The same value with an extra blank on either side reads alike but differs in bytes, so a
    // changed file proves that opening wrote it.
    file.replace("\r\n 0 \r\n", "\r\n  0  \r\n");
    t.WriteHomeFile(files::Library, file);
    Open();
    EXPECT_NE(t.ReadHomeFile(files::Library), file);
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains("\r\n 0 \r\n"));
}

TEST_F(LifecycleTest, ProgressFillsTheBarAndLetsEventsRunOnce) {
    PrepareHome(Library3);
    Frmmain& window = Open();
    ImagingControl& image1 = window.pane().Image1();
    const int before = t.pump.calls;
    Q_EMIT image1.ProgressStatus(40);
    EXPECT_EQ(Progress(window), 40);
    EXPECT_EQ(t.pump.calls, before + 1);
    Q_EMIT image1.ProgressStatus(100);
    EXPECT_EQ(Progress(window), 0);
    EXPECT_EQ(t.pump.calls, before + 2);
    // Progress reported by the events it lets run does not let events run again.
    t.pump.onCall = [&](int) { Q_EMIT image1.ProgressStatus(70); };
    // Traced: 50 lets events run, the hook reports 70 from inside them, the bar takes 70, and the
    // pump count rises by one, not two. Otherwise reports made during events would nest without
    // end.
    Q_EMIT image1.ProgressStatus(50);
    t.pump.onCall = nullptr;
    EXPECT_EQ(Progress(window), 70);
    EXPECT_EQ(t.pump.calls, before + 3);
}

// After a close, the library in memory has to equal what a fresh load of its file gives, so a dump
// from before LoadLibrary is compared with one from after it.
TEST_F(LifecycleTest, ClosingLeavesTheLibraryAsItsFileReadsWithEveryChange) {
    PrepareHome(Library3);
    Open();
    // Changes the window makes in memory, one it has not written yet, and a
    // picture file gone from the disk meanwhile.
    library().FolderAt(1).Pictures[1].Deleted = -1;
    // These edits are on sea.png in slot 2; once beach.png, marked deleted, is left out, they are
    // found in slot 1.
    library().FolderAt(1).Pictures[2].Style = 3;
    // The blanks at both ends are there to be lost: the path is expected back without them.
    library().FolderAt(1).Pictures[2].SoundFile = QStringLiteral(" /s/waves.wav ");
    ASSERT_TRUE(QFile::remove(PicturePath(QStringLiteral("tree.png"))));
    t.prompter.ExpectMessage(DroppedPicturesMessage());
    ASSERT_TRUE(host.Close());
    const QStringList closed = DumpLibrary(program(), t.HomePath());
    ASSERT_TRUE(LoadLibrary(program()));
    EXPECT_EQ(closed, DumpLibrary(program(), t.HomePath()));
    ASSERT_EQ(library().FolderCount(), 2);
    ASSERT_EQ(library().PictureCountOf(1), 1);
    EXPECT_EQ(library().FolderAt(1).Pictures[1].Name, QStringLiteral("sea.png"));
    EXPECT_EQ(library().FolderAt(1).Pictures[1].Style, 3);
    EXPECT_EQ(library().FolderAt(1).Pictures[1].SoundFile, QStringLiteral("/s/waves.wav"));
    EXPECT_EQ(library().PictureCountOf(2), 0);
}

// The close reads the library file again after its own save. A file written by hand between the
// two must win, both when the window saved its library and when it held a damaged one that it does
// not write.
TEST_F(LifecycleTest, AFileEditedByHandBeforeTheReadAfterClosingIsReadAsItIs) {
    const struct {
        const char* name;
        bool damaged; // the window read it in part and never writes it
    } cases[] = {{"while the window closes", false}, {"a damaged file mended", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareHome(Library3);
        if (c.damaged) {
            QByteArray file = t.ReadHomeFile(files::Library);
            file.replace("Nature\r\n1\r\n", "Nature\r\nx\r\n");
            t.WriteHomeFile(files::Library, file);
            t.prompter.ExpectMessageStartingWith(
                {QStringLiteral("Murivista could not read all of its library file"),
                 QStringLiteral("Murivista"), MessageIcon::Information, MessageButtons::Ok});
        }
        Open();
        const QByteArray byHand = "1\r\nBy Hand\r\n1\r\n" +
                                  PicturePath(QStringLiteral("sea.png")).toUtf8() +
                                  "\r\n 2 \r\n 1 \r\n\r\n";
        const int before = t.pump.calls;
        t.pump.onCall = [&](int call) {
            // The first events the close lets run, after its save.
            if (call == before + 1) {
                t.WriteHomeFile(files::Library, byHand);
            }
        };
        ASSERT_TRUE(host.Close());
        t.pump.onCall = nullptr;
        ASSERT_EQ(library().FolderCount(), 1);
        EXPECT_EQ(library().FolderAt(1).Name, QStringLiteral("By Hand"));
        ASSERT_EQ(library().PictureCountOf(1), 1);
        EXPECT_EQ(library().FolderAt(1).Pictures[1].Style, 2);
        EXPECT_EQ(t.ReadHomeFile(files::Library), byHand);
        library().Release();
    }
}

} // namespace
} // namespace murivista::test
