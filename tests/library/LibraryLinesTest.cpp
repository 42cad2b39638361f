/*
 * Checks an encoder that keeps the lines of its last encoding and copies them for folders that
 * have not changed. For a list of edits, the library is encoded, changed and encoded again, and
 * the bytes must equal those of an encoder with nothing kept. The same must hold for the flag that
 * says whether the bytes read back as written, which has to outlive the copying.
 */
#include "library/LibraryLines.h"
#include "library/Library.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace murivista;

namespace {

// Three folders of four pictures, one with a sound, styles and frames mixed.
Library ThreeFolders() {
    Library library;
    for (int i = 1; i <= 3; ++i) {
        const qint16 folder = library.AppendFolder(QStringLiteral("Folder %1").arg(i));
        for (int j = 1; j <= 4; ++j) {
            Picture picture =
                Picture::FromPath(QStringLiteral("/p/%1/picture%2.jpg").arg(i).arg(j), qint16(j));
            // Styles run 1, 2, 3, 0 and frames 1 to 4, so the edits below that set a style to 0 or
            // a frame to 9 do change the value.
            picture.Style = qint16(j % 4);
            picture.Frame = qint16(j);
            picture.SoundFile = j == 2 ? QStringLiteral("/s/bell.wav") : QString();
            library.AppendPicture(folder, picture);
        }
    }
    return library;
}

struct Edit {
    const char* name;
    std::function<void(Library&)> apply;
};

// Returns a reference, so the edits change the library's own picture. Slots count from 1.
Picture& PictureAt(Library& library, qint16 folder, qint16 picture) {
    return library.FolderAt(folder).Pictures[picture];
}

} // namespace

// The lines kept from the last save are copied only where a folder would
// be encoded into the same bytes again.
TEST(LibraryLinesTest, EveryEditGivesTheBytesOfAFreshEncoding) {
    const std::vector<Edit> edits = {
        {"nothing", [](Library&) {}},
        {"a style", [](Library& l) { PictureAt(l, 2, 3).Style = 0; }},
        {"a frame", [](Library& l) { PictureAt(l, 3, 4).Frame = 9; }},
        {"a sound", [](Library& l) { PictureAt(l, 1, 1).SoundFile = QStringLiteral("/s/a.wav"); }},
        {"a sound taken away", [](Library& l) { PictureAt(l, 2, 2).SoundFile.clear(); }},
        {"a path changed in place", [](Library& l) { PictureAt(l, 2, 1).Path[3] = u'9'; }},
        {"a path made longer in place",
         [](Library& l) { PictureAt(l, 2, 4).Path.append(QStringLiteral(".png")); }},
        {"a picture deleted", [](Library& l) { PictureAt(l, 2, 2).Deleted = -1; }},
        {"a picture added",
         [](Library& l) {
             l.AppendPicture(1, Picture::FromPath(QStringLiteral("/p/new.jpg"), 5));
         }},
        {"a folder deleted", [](Library& l) { l.FolderAt(2).Deleted = -1; }},
        {"a folder added",
         [](Library& l) {
             const qint16 folder = l.AppendFolder(QStringLiteral("Folder 4"));
             l.AppendPicture(folder, Picture::FromPath(QStringLiteral("/p/4.jpg"), 1));
         }},
        {"a folder without a name or pictures added",
         [](Library& l) { l.AppendFolder(QString()); }},
        {"a folder renamed in place", [](Library& l) { l.FolderAt(1).Name[0] = u'G'; }},
        {"the folders in another order",
         [](Library& l) {
             // The vector taken out counts its folders from 0, but the pictures in a folder still
             // count from 1. The order {2, 0, 1} puts the third folder first, so kept lines must
             // not be matched by position alone.
             QVector<Folder> folders = l.TakeFolders();
             for (const int i : {2, 0, 1}) {
                 const qint16 folder = l.AppendFolder(folders[i].Name);
                 for (qint16 j = 1; j <= folders[i].PictureCount(); ++j) {
                     l.AppendPicture(folder, folders[i].Pictures[j]);
                 }
             }
         }},
        {"every folder but the last emptied",
         [](Library& l) {
             for (qint16 i = 1; i < l.FolderCount(); ++i) {
                 for (qint16 j = 1; j <= l.PictureCountOf(i); ++j) {
                     PictureAt(l, i, j).Deleted = -1;
                 }
             }
         }},
        {"a folder name holding a line feed",
         [](Library& l) { l.FolderAt(3).Name = QStringLiteral("Two\nLines"); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        Library library = ThreeFolders();
        // The library's own encoder, run once before the edit so that it holds lines it could
        // wrongly copy afterwards.
        LibraryLines& lines = library.fileLines();
        const QByteArray first = lines.Encode(library);
        edit.apply(library);
        // Has no kept lines, so it encodes the whole library anew and serves as the measure.
        LibraryLines fresh;
        const QByteArray expected = fresh.Encode(library);
        EXPECT_EQ(lines.Encode(library), expected);
        EXPECT_EQ(lines.ReadsBackAsWritten(), fresh.ReadsBackAsWritten());
        // And once more, from the lines this encoding kept.
        EXPECT_EQ(lines.Encode(library), expected);
    }
}

TEST(LibraryLinesTest, LinesThatDoNotReadBackAreNotCopiedOnceMended) {
    Library library = ThreeFolders();
    // A line feed inside a name splits it over two lines of the file, so the name cannot come back
    // whole.
    library.FolderAt(2).Name = QStringLiteral("Two\nLines");
    LibraryLines& lines = library.fileLines();
    lines.Encode(library);
    EXPECT_FALSE(lines.ReadsBackAsWritten());
    // The edit is in folder 1, leaving folder 2 as it was encoded before. The answer for an
    // unchanged folder must therefore be remembered with its lines.
    PictureAt(library, 1, 1).Style = 3;
    lines.Encode(library);
    EXPECT_FALSE(lines.ReadsBackAsWritten()) << "the folder's name is as it was";
    library.FolderAt(2).Name = QStringLiteral("Two Lines");
    LibraryLines fresh;
    EXPECT_EQ(lines.Encode(library), fresh.Encode(library));
    EXPECT_TRUE(lines.ReadsBackAsWritten());
}
