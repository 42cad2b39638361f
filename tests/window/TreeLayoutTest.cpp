/*
 * Checks how a library of folders and pictures becomes a flat list of tree nodes, without opening
 * a window. A test fills an in-memory Library through AddFolder, puts empty thumbnail files into a
 * temporary home where they matter, and compares what the layout functions return. LayOutBuiltTree
 * also writes ImageIndex into the library's pictures, and LayOutRefreshedTree reuses those
 * numbers, so the refresh test has to build first. Folder and picture slots count from 1, while
 * the returned node and image vectors count from 0.
 */
#include "window/core/TreeLayout.h"
#include "library/Library.h"
#include "library/ThumbnailPaths.h"
#include "platform/HomeDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace murivista;

namespace {

class TreeLayoutTest : public ::testing::Test {
protected:
    // QFile does not create missing directories, so the thumbnail directory has to exist before
    // MakeThumbnailFile opens anything in it.
    TreeLayoutTest() : home(dir.path()) { MakeThumbnailDir(home); }

    // Returns the new folder's slot. The pictures get paths under /p/ where no file is made, so
    // the tests depend on names and thumbnail files only.
    qint16 AddFolder(const QString& name, std::initializer_list<const char*> pictures) {
        const qint16 folder = library.AppendFolder(name);
        for (const char* name : pictures) {
            // The count is read before the append, so count + 1 is the new picture's own position:
            // 1 for the first, 2 for the second.
            library.AppendPicture(
                folder, Picture::FromPath(QStringLiteral("/p/") + QString::fromLatin1(name),
                                          library.PictureCountOf(folder) + 1));
        }
        return folder;
    }

    void MakeThumbnailFile(const QString& thumbFile) {
        QFile file(ThumbnailFilePath(home, thumbFile));
        // Opening for writing is enough to create the file. It stays empty, because the layout
        // tests look only at whether a thumbnail exists, not at its content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The order matters: home is built from dir.path(), so dir must be declared first. It is also
    // destroyed last, which removes the temporary directory after its users are gone.
    QTemporaryDir dir;
    HomeDirectory home;
    Library library;
};

} // namespace

TEST_F(TreeLayoutTest, BuiltTreeGivesEveryPictureItsOwnEntryAndNifWhereTheFileIsMissing) {
    AddFolder(QStringLiteral("Holidays"), {"beach.jpg", "sea.png"});
    AddFolder(QStringLiteral("Empty"), {});
    AddFolder(QStringLiteral("Nature"), {"tree.jpg"});
    MakeThumbnailFile(QStringLiteral("beach.wdt"));
    MakeThumbnailFile(QStringLiteral("tree.wdt"));

    const BuiltTree tree = LayOutBuiltTree(library, true, home);
    // The third value is the image number and the last is the parent's position counted from 1, or
    // 0 for a folder. Nature is the fifth entry, so tree.jpg carries 5. Pictures are numbered from
    // 3 in library order, and the empty folder uses up no number.
    const QVector<TreeNodeEntry> expected = {
        {QStringLiteral("Holidays"), QStringLiteral("Holidays (2)"), 2, 1, 0},
        {QStringLiteral("beach.jpg"), QStringLiteral("beach.jpg"), 3, 0, 1},
        {QStringLiteral("sea.png"), QStringLiteral("sea.png"), 4, 0, 1},
        {QStringLiteral("Empty"), QStringLiteral("Empty (0)"), 2, 1, 0},
        {QStringLiteral("Nature"), QStringLiteral("Nature (1)"), 2, 1, 0},
        {QStringLiteral("tree.jpg"), QStringLiteral("tree.jpg"), 5, 0, 5},
    };
    EXPECT_EQ(tree.nodes, expected);
    EXPECT_EQ(tree.images, (QStringList{ThumbnailFilePath(home, QStringLiteral("beach.wdt")),
                                        QString(), // sea.wdt is missing: NIF.DAT
                                        ThumbnailFilePath(home, QStringLiteral("tree.wdt"))}));
    // Image numbers run 2 ahead of the slots in this folder: images[0] is number 3, images[1] is
    // 4. A missing thumbnail still takes a number of its own.
    EXPECT_EQ(library.FolderAt(1).Pictures[1].ImageIndex, 3);
    EXPECT_EQ(library.FolderAt(1).Pictures[2].ImageIndex, 4);
    EXPECT_EQ(library.FolderAt(3).Pictures[1].ImageIndex, 5);
}

TEST_F(TreeLayoutTest, WithoutThumbnailsPicturesShowTheClosedFolder) {
    AddFolder(QStringLiteral("Holidays"), {"beach.jpg", "sea.png"});
    // The thumbnail exists on purpose, so the closed folder shown below comes from the false
    // argument and not from a missing file.
    MakeThumbnailFile(QStringLiteral("beach.wdt"));
    const BuiltTree tree = LayOutBuiltTree(library, false, home);
    ASSERT_EQ(tree.nodes.size(), 3);
    EXPECT_EQ(tree.nodes[1].image, kClosedFolderImage);
    EXPECT_EQ(tree.nodes[2].image, kClosedFolderImage);
    EXPECT_TRUE(tree.images.isEmpty());
}

TEST_F(TreeLayoutTest, PicturesPastFourHundredShareOneNifEntry) {
    const qint16 folder = AddFolder(QStringLiteral("Many"), {});
    // A reference, so it sees both the pictures appended below and the ImageIndex values that the
    // layout writes.
    const PictureList& pictures = library.FolderAt(folder).Pictures;
    for (int i = 1; i <= 403; ++i) {
        library.AppendPicture(folder,
                              Picture::FromPath(QStringLiteral("/p/%1.jpg").arg(i), qint16(i)));
        MakeThumbnailFile(QStringLiteral("%1.wdt").arg(i));
    }
    const BuiltTree tree = LayOutBuiltTree(library, true, home);
    // 400 entries of their own plus one shared entry. Picture 400 is images[399] with number 402,
    // and pictures 401 to 403 all get number 403, although their thumbnail files exist.
    ASSERT_EQ(tree.images.size(), 401);
    EXPECT_EQ(tree.images[399], ThumbnailFilePath(home, QStringLiteral("400.wdt")));
    EXPECT_EQ(tree.images[400], QString()); // NIF.DAT
    EXPECT_EQ(pictures[400].ImageIndex, 402);
    for (int i = 401; i <= 403; ++i) {
        EXPECT_EQ(pictures[i].ImageIndex, 403) << i;
        // Node 0 is the folder, so here the node's index equals the picture's slot.
        EXPECT_EQ(tree.nodes[i].image, 403) << i;
    }
}

TEST_F(TreeLayoutTest, RefreshedTreeSkipsDeletedEntriesAndKeepsImageIndexes) {
    AddFolder(QStringLiteral("Holidays"), {"beach.jpg", "sea.png", "sun.jpg"});
    AddFolder(QStringLiteral("Gone"), {"old.jpg"});
    AddFolder(QStringLiteral("Nature"), {"tree.jpg"});
    // Called for its side effect: it numbers beach 3, sea 4, sun 5, old 6 and tree 7. No thumbnail
    // files are needed for that.
    LayOutBuiltTree(library, true, home);
    // Deleting only sets a flag. The entry keeps its slot, so later slots do not shift.
    library.FolderAt(1).Pictures[2].Deleted = -1;
    library.FolderAt(2).Deleted = -1;

    // The gaps at 4 and 6 are wanted: sun.jpg and tree.jpg keep 5 and 7, so an image list filled
    // earlier still fits. Counts and parent positions do follow the live entries, which moves
    // Nature from node 6 to node 4.
    const QVector<TreeNodeEntry> expected = {
        {QStringLiteral("Holidays"), QStringLiteral("Holidays (2)"), 2, 1, 0},
        {QStringLiteral("beach.jpg"), QStringLiteral("beach.jpg"), 3, 0, 1},
        {QStringLiteral("sun.jpg"), QStringLiteral("sun.jpg"), 5, 0, 1},
        {QStringLiteral("Nature"), QStringLiteral("Nature (1)"), 2, 1, 0},
        {QStringLiteral("tree.jpg"), QStringLiteral("tree.jpg"), 7, 0, 4},
    };
    EXPECT_EQ(LayOutRefreshedTree(library, true), expected);
    const QVector<TreeNodeEntry> off = LayOutRefreshedTree(library, false);
    EXPECT_EQ(off[2].image, kClosedFolderImage);
}

TEST_F(TreeLayoutTest, FolderNodeIndexCountsLiveNodesBeforeTheFolder) {
    AddFolder(QStringLiteral("Gone"), {"x.jpg"});
    AddFolder(QStringLiteral("First"), {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    AddFolder(QStringLiteral("Second"), {});
    library.FolderAt(1).Deleted = -1;
    library.FolderAt(2).Pictures[4].Deleted = -1;
    EXPECT_EQ(FolderNodeIndex(library, 2), 1);
    // One live folder with three live pictures and one deleted one before it.
    EXPECT_EQ(FolderNodeIndex(library, 3), 5);
    // FolderNodeIndex counts from 1 and the vector from 0, so node 5 is element 4. This ties the
    // index to the order the layout really produces.
    EXPECT_EQ(LayOutRefreshedTree(library, false)[4].key, QStringLiteral("Second"));
}

TEST_F(TreeLayoutTest, CountsTextCountsLiveEntriesWithoutSingularForms) {
    EXPECT_EQ(CountsText(library), QStringLiteral("0 Images In 0 Folders."));
    AddFolder(QStringLiteral("Holidays"), {"beach.jpg"});
    EXPECT_EQ(CountsText(library), QStringLiteral("1 Images In 1 Folders."));
    AddFolder(QStringLiteral("Gone"), {"a.jpg", "b.jpg"});
    AddFolder(QStringLiteral("Nature"), {"tree.jpg", "leaf.jpg"});
    // The pictures of Gone are not flagged themselves, yet they must drop out with their folder.
    // That leaves beach.jpg and tree.jpg in two folders.
    library.FolderAt(2).Deleted = -1;
    library.FolderAt(3).Pictures[2].Deleted = -1;
    EXPECT_EQ(CountsText(library), QStringLiteral("2 Images In 2 Folders."));
}

TEST_F(TreeLayoutTest, ProgressStepDividesAHundredByTheLivePictures) {
    // An empty library gives the full 100 instead of dividing by zero.
    EXPECT_FLOAT_EQ(ProgressStep(library), 100.0f);
    AddFolder(QStringLiteral("Holidays"), {"a.jpg", "b.jpg", "c.jpg"});
    EXPECT_FLOAT_EQ(ProgressStep(library), 100.0f / 3.0f);
}
