/*
 * Drives the library window's tree on small libraries written to a test home, and checks node
 * texts, pictures, selection and status line after opening, clicking, refreshing and reloading. A
 * test calls PrepareHome to write the files and then Open to read them back; a dialog it expects
 * is queued before the step that brings it up. Nodes are counted from 1 in the order shown, a
 * folder directly before its pictures, so positions shift when an earlier node goes.
 */
#include "render/ThumbnailCache.h"
#include "window/WindowFixture.h"

#include <QHeaderView>
#include <QScrollBar>

namespace murivista::test {
namespace {

const QVector<FolderSpec> Library3 = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("beach.png"), Qt::red},
      {QStringLiteral("sea.png"), Qt::blue, {64, 48}, false},
      {QStringLiteral("sun.png"), Qt::yellow}}},
    {QStringLiteral("Empty"), {}},
    {QStringLiteral("Nature"), {{QStringLiteral("tree.png"), Qt::green}}},
};

class TreeTest : public WindowFixture {
protected:
    // A node without a parent key is a folder; the others get two blanks in front, so that one
    // list of strings checks both order and nesting.
    QStringList NodeTexts(Frmmain& window) {
        QStringList texts;
        for (int i = 1; i <= window.tree().NodeCount(); ++i) {
            const TreeNode node = *window.tree().NodeAt(i);
            texts.append((node.parentKey.isEmpty() ? QString() : QStringLiteral("  ")) + node.text);
        }
        return texts;
    }

    // Takes the centre pixel, as NodeColour does for a node, so that the two can be compared.
    QColor FixedColour(FixedPicture which) {
        return ImageColour(FixedPictureImage(program().Home(), which));
    }
};

TEST_F(TreeTest, ShowsFoldersWithCountsAndPicturesWithTheirThumbnails) {
    PrepareHome(Library3);
    Frmmain& window = Open();
    EXPECT_EQ(NodeTexts(window),
              (QStringList{"Holidays (3)", "  beach.png", "  sea.png", "  sun.png", "Empty (0)",
                           "Nature (1)", "  tree.png"}));
    EXPECT_EQ(StatusText(window), QStringLiteral("4 Images In 3 Folders."));
    EXPECT_EQ(NodeColour(window, 2), QColor(Qt::red));
    EXPECT_EQ(NodeColour(window, 3), FixedColour(FixedPicture::NoThumbnail));
    EXPECT_EQ(NodeColour(window, 4), QColor(Qt::yellow));
    EXPECT_EQ(NodeColour(window, 7), QColor(Qt::green));
    const Folder& holidays = library().FolderAt(1);
    // Two entries are in the image list even without thumbnails, so the first picture gets 3.
    // sea.png takes 4 although it has no thumbnail file, and tree.png comes last with 6, which
    // makes the count 2 + 4 = 6.
    EXPECT_EQ(holidays.Pictures[1].ImageIndex, 3);
    EXPECT_EQ(holidays.Pictures[2].ImageIndex, 4);
    EXPECT_EQ(library().FolderAt(3).Pictures[1].ImageIndex, 6);
    EXPECT_EQ(window.tree().ImageList1().Count(), 6);
}

// Picture names are often longer than the tree is wide: they are shown whole,
// and the tree scrolls sideways to them.
TEST_F(TreeTest, LongNamesAreShownWholeWithAScrollBar) {
    const QString name =
        QStringLiteral("Ubuntu-Mate-Radioactive-no-logo-a-name-far-wider-than-the-tree-"
                       "that-shows-it-even-in-a-wide-window.png");
    PrepareHome({{QStringLiteral("Desktop"), {{name, Qt::red}}}});
    Frmmain& window = Open();
    LibraryTree& tree = window.tree();
    tree.expandAll();
    // Lets pending layout work run before the widths and the scroll range are read.
    QCoreApplication::processEvents();
    const int textWidth = tree.fontMetrics().horizontalAdvance(name);
    // If the name fitted into the view, the checks below would prove nothing about scrolling.
    ASSERT_GT(textWidth, tree.viewport()->width());
    EXPECT_GE(tree.header()->sectionSize(0),
              tree.indentation() + tree.iconSize().width() + textWidth);
    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
}

TEST_F(TreeTest, FolderPicturesFollowExpandingAndCollapsing) {
    PrepareHome(Library3);
    Frmmain& window = Open();
    // topLevelItem counts from 0 and NodeColour from 1, so item 0 and node 1 are both Holidays.
    QTreeWidgetItem* holidays = window.tree().topLevelItem(0);
    EXPECT_EQ(NodeColour(window, 1), FixedColour(FixedPicture::ClosedFolder));
    holidays->setExpanded(true);
    EXPECT_EQ(NodeColour(window, 1), FixedColour(FixedPicture::OpenFolder));
    holidays->setExpanded(false);
    EXPECT_EQ(NodeColour(window, 1), FixedColour(FixedPicture::ClosedFolder));
}

TEST_F(TreeTest, WithoutThumbnailsPicturesShowTheClosedFolder) {
    PrepareHome(Library3, [](Settings& s) { s.LoadThumbnails = false; });
    Frmmain& window = Open();
    EXPECT_EQ(window.tree().ImageList1().Count(), 2);
    // beach.png and tree.png have thumbnail files and sea.png has none; with the setting off they
    // must all look the same.
    for (int node : {2, 3, 7}) {
        EXPECT_EQ(NodeColour(window, node), FixedColour(FixedPicture::ClosedFolder)) << node;
    }
}

TEST_F(TreeTest, MoreThanFourHundredPicturesSwitchThumbnailsOffOnce) {
    FolderSpec many{QStringLiteral("Many"), {}};
    // One picture above 400. Only p1.png gets a thumbnail file, and it is node 2, so the closed
    // folder expected there shows that even a stored thumbnail is left unused.
    for (int i = 1; i <= 401; ++i) {
        many.pictures.append({QStringLiteral("p%1.png").arg(i), Qt::red, {2, 2}, i == 1});
    }
    PrepareHome({many});
    t.prompter.ExpectMessage(ThumbnailLimitMessage());
    Frmmain& window = Open();
    EXPECT_FALSE(settings().LoadThumbnails);
    EXPECT_EQ(window.tree().NodeCount(), 402);
    EXPECT_EQ(NodeColour(window, 2), FixedColour(FixedPicture::ClosedFolder));
    EXPECT_EQ(StatusText(window), QStringLiteral("401 Images In 1 Folders."));
}

TEST_F(TreeTest, AHandEditedLibraryWithNamesTwiceIsShownWithoutHarm) {
    PrepareHome(Library3);
    const QByteArray picture = PicturePath(QStringLiteral("beach.png")).toLocal8Bit();
    // The file starts with the number of folders; a folder is its name, its number of pictures and
    // four lines for each picture, the last one blank. Here one path is listed three times, two
    // folders share a name, and a third folder is named like the picture.
    const QByteArray twice = "3\r\nHolidays\r\n2\r\n" + picture + "\r\n 0 \r\n 1 \r\n\r\n" +
                             picture + "\r\n 1 \r\n 1 \r\n\r\nHolidays\r\n1\r\n" + picture +
                             "\r\n 2 \r\n 1 \r\n\r\nbeach.png\r\n0\r\n";
    // Replaces the library file PrepareHome wrote. This works because the library was released
    // from memory there, so Open reads these bytes.
    t.WriteHomeFile(files::Library, twice);
    Frmmain& window = Open();
    EXPECT_EQ(NodeTexts(window), (QStringList{"Holidays (2)", "  beach.png", "  beach.png",
                                              "Holidays (1)", "  beach.png", "beach.png (0)"}));
    for (int node = 1; node <= window.tree().NodeCount(); ++node) {
        window.ClickNode(node);
        EXPECT_FALSE(program().flags().Busy) << node;
        EXPECT_TRUE(window.tree().isEnabled()) << node;
    }
    // Nodes 2, 3, 5 and 6 all carry this name; the lookup must settle on the first.
    EXPECT_EQ(window.tree().FindNode(QStringLiteral("beach.png")), 2);
}

TEST_F(TreeTest, RefreshKeepsTheShownNodeAndDropsDeletedOnes) {
    PrepareHome(Library3);
    Frmmain& window = Open();
    window.ClickNode(4); // sun.png
    // A deleted picture is only marked: it leaves the tree at the next refresh but keeps its slot
    // in Pictures, which is why sun.png is still Pictures[3] further down while its node moves
    // from 4 to 3.
    library().FolderAt(1).Pictures[1].Deleted = -1;
    window.RefreshTree();
    EXPECT_EQ(NodeTexts(window), (QStringList{"Holidays (2)", "  sea.png", "  sun.png", "Empty (0)",
                                              "Nature (1)", "  tree.png"}));
    EXPECT_EQ(window.tree().SelectedNode()->key, QStringLiteral("sun.png"));
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("sun.png"));
    EXPECT_FALSE(window.pane().Details().isEmpty());
    // The other pictures keep their images.
    EXPECT_EQ(NodeColour(window, 3), QColor(Qt::yellow));
    EXPECT_EQ(NodeColour(window, 6), QColor(Qt::green));

    // Now the selected picture itself goes, so the selection must fall back to its folder, node 1.
    // The images left are sea.png and tree.png.
    library().FolderAt(1).Pictures[3].Deleted = -1;
    window.RefreshTree();
    EXPECT_EQ(window.tree().SelectedNode()->position, 1);
    EXPECT_EQ(library().SelectedKey(), QStringLiteral("Holidays"));
    EXPECT_EQ(StatusText(window), QStringLiteral("2 Images In 3 Folders."));
}

TEST_F(TreeTest, AReadAgainKeepsTheSelectionAndTheSoundsChosenMeanwhile) {
    PrepareHome(Library3, [](Settings& s) { s.PlaySounds = true; });
    const QString bell = t.WriteHomeFile(QStringLiteral("sounds/bell.wav"), "RIFF");
    Frmmain& window = Open();
    window.ClickNode(7); // tree.png
    t.prompter.ExpectOpenFile(bell);
    window.pane().Command1_Click();
    // The chosen sound must still be in memory only; otherwise finding it in the file after the
    // reload would not show that the reload saved it first.
    ASSERT_FALSE(t.ReadHomeFile(files::Library).contains(bell.toLocal8Bit()));
    // What the options dialog does when Load Thumbnails changes.
    window.ReloadLibrary();
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains(bell.toLocal8Bit()));
    EXPECT_EQ(library().FolderAt(3).Pictures[1].SoundFile, bell);
    EXPECT_EQ(window.tree().SelectedNode()->key, QStringLiteral("tree.png"));
    EXPECT_FALSE(program().flags().Busy);
}

} // namespace
} // namespace murivista::test
