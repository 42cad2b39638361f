/*
 * Compares two ways back from an edited library: saving it and loading the file, and saving it and
 * rebuilding the table from what is in memory. Both start from the same saved library in homes of
 * their own and must leave the same table, file, thumbnails and list of shown pictures. The save
 * hands back a stamp of the file, which lets the read back notice that the file has changed since;
 * then, or after a failed save, the file itself is what gets read.
 */
#include "engine/ProgramFiles.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/LibraryDump.h"
#include "support/SaveFaults.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

// A table as the library window leaves it before it closes.
struct Edits {
    const char* name;
    std::function<void(TestProgram&)> make;
    bool drops = false;   // a picture's file is gone
    bool damages = false; // the file does not read as written
};

// Makes a real file for the picture, because a load drops pictures whose file is gone.
Picture PictureIn(TestProgram& t, const char* name, qint16 slot) {
    return Picture::FromPath(t.MakePictureFile(QString::fromLatin1(name)), slot);
}

// Three folders of pictures with files and thumbnails.
void MakeLibrary(TestProgram& t) {
    Library& library = t.program().library();
    library.Release();
    // An empty string marks an unused place, so the folders get three, two and one picture.
    const char* names[3][3] = {
        {"a.jpg", "b.jpg", "c.jpg"}, {"d.png", "e.png", ""}, {"f.gif", "", ""}};
    for (int i = 0; i < 3; ++i) {
        const qint16 folder = library.AppendFolder(QStringLiteral("Folder %1").arg(i + 1));
        for (const char* name : names[i]) {
            if (*name == 0) {
                continue;
            }
            Picture picture = PictureIn(t, name, library.PictureCountOf(folder) + 1);
            picture.ImageIndex = qint16(3 + library.PictureCountOf(folder));
            picture.Style = qint16(library.PictureCountOf(folder) % 4);
            // The thumbnail files must exist, or the comparison of what remains in their directory
            // would have nothing to show.
            t.WriteHomeFile(QStringLiteral("thumbnails/") + picture.ThumbFile, "BM");
            library.AppendPicture(folder, picture);
        }
    }
    // Saving and loading once gives the table the state a load leaves, before the edits are made.
    // A failed assertion returns from this function alone, not from the test.
    ASSERT_TRUE(SaveLibrary(t.program()));
    ASSERT_TRUE(LoadLibrary(t.program()));
    t.program().positions() = Positions{};
}

const std::vector<Edits>& EveryKindOfEdit() {
    static const std::vector<Edits> edits = {
        {"nothing deleted, a sound with spaces and tree images",
         [](TestProgram& t) {
             Library& library = t.program().library();
             library.FolderAt(1).Pictures[2].SoundFile = QStringLiteral("  /s/waves.wav ");
             library.FolderAt(2).Pictures[1].ImageIndex = 9;
             library.FolderAt(2).Pictures[2].Frame = -3;
         }},
        {"a picture and a folder deleted, one added after them",
         [](TestProgram& t) {
             Library& library = t.program().library();
             library.FolderAt(1).Pictures[1].Deleted = -1;
             library.FolderAt(2).Deleted = -1;
             // Folder 3 holds one picture so far, so this one takes slot 2, and the current
             // position set below points at it, behind the deleted folder 2.
             library.AppendPicture(3, PictureIn(t, "g.jpg", library.PictureCountOf(3) + 1));
             t.program().positions().CurrentFolder = 3;
             t.program().positions().CurrentPicture = 2;
         }},
        {"every folder deleted",
         [](TestProgram& t) {
             Library& library = t.program().library();
             for (qint16 i = 1; i <= library.FolderCount(); ++i) {
                 library.FolderAt(i).Deleted = -1;
             }
         }},
        {"a picture's file gone, the current picture after it",
         [](TestProgram& t) {
             // The file of the current picture itself is removed, with a list of shown pictures in
             // place, so the two ways must agree on the position and on whether that list stays.
             QFile::remove(t.program().library().FolderAt(1).Pictures[2].Path);
             t.program().positions().CurrentFolder = 1;
             t.program().positions().CurrentPicture = 2;
             t.program().settings().NoRepeat = true;
             t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 0 ", " 0 "}));
         },
         true},
        {"a deleted picture before one whose file is gone",
         [](TestProgram& t) {
             Library& library = t.program().library();
             library.FolderAt(1).Pictures[1].Deleted = -1;
             // Picture 1 is marked deleted and picture 3 has lost its file, so two pictures of one
             // folder go for different reasons, the current one among them.
             QFile::remove(library.FolderAt(1).Pictures[3].Path);
             t.program().positions().CurrentFolder = 1;
             t.program().positions().CurrentPicture = 1;
         },
         true},
        {"a folder name holding a line feed",
         [](TestProgram& t) {
             t.program().library().FolderAt(2).Name = QStringLiteral("Two\nLines");
         },
         false, true},
    };
    return edits;
}

// What the read leaves: the table, the positions, the files beside it.
struct Outcome {
    QStringList table;
    QByteArray file;
    QStringList thumbnails;
    bool shownList = false;
    bool whole = false;
};

Outcome Read(TestProgram& t, const Edits& edits, bool readBack) {
    MakeLibrary(t);
    edits.make(t);
    // Expected messages are announced before the save and load that bring them up.
    if (edits.drops) {
        t.prompter.ExpectMessage(DroppedPicturesMessage());
    }
    if (edits.damages) {
        t.prompter.ExpectMessageStartingWith(
            Message{QStringLiteral("Murivista could not read all of its library file"),
                    QStringLiteral("Murivista"), MessageIcon::Information, MessageButtons::Ok});
    }
    Outcome outcome;
    if (readBack) {
        outcome.whole = ReadBackSavedLibrary(t.program(), SaveLibraryForReadBack(t.program()));
    } else {
        outcome.whole = SaveLibrary(t.program()) && LoadLibrary(t.program());
    }
    outcome.table = DumpLibrary(t.program(), t.HomePath());
    // The two programs have different homes, so the path is replaced by ~ to make their bytes
    // comparable.
    outcome.file = t.ReadHomeFile(files::Library).replace(t.HomePath().toUtf8(), "~");
    outcome.thumbnails = QDir(ThumbnailDirectory(t.program().Home())).entryList(QDir::Files);
    outcome.shownList = t.HomeFileExists(files::ShownList);
    return outcome;
}

} // namespace

TEST(LibraryReadBackTest, TheTableReadBackIsWhatReadingTheFileGives) {
    for (const Edits& edits : EveryKindOfEdit()) {
        SCOPED_TRACE(edits.name);
        TestProgram read;
        TestProgram readBack;
        const Outcome expected = Read(read, edits, false);
        const Outcome outcome = Read(readBack, edits, true);
        EXPECT_EQ(outcome.table, expected.table);
        EXPECT_EQ(outcome.file, expected.file);
        EXPECT_EQ(outcome.thumbnails, expected.thumbnails);
        EXPECT_EQ(outcome.shownList, expected.shownList);
        EXPECT_EQ(outcome.whole, expected.whole);
    }
}

TEST(LibraryReadBackTest, AFileChangedSinceTheSaveIsReadInstead) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "put in place by another file" : "written over");
        TestProgram t;
        MakeLibrary(t);
        const SavedLibrary saved = SaveLibraryForReadBack(t.program());
        ASSERT_TRUE(saved.stamp);
        const QString picture = t.MakePictureFile(QStringLiteral("byhand.jpg"));
        // One folder with one picture in the file's own layout, the first number after the path
        // being the style that is checked as 2 below.
        const QByteArray byHand =
            "1\r\nBy Hand\r\n1\r\n" + picture.toUtf8() + "\r\n 2 \r\n 1 \r\n\r\n";
        if (replaced) {
            const QString other = t.WriteHomeFile(QStringLiteral("other.wal"), byHand);
            // QFile::rename refuses to overwrite, so the old file has to go first.
            ASSERT_TRUE(QFile::remove(t.HomeFile(files::Library)));
            ASSERT_TRUE(QFile::rename(other, t.HomeFile(files::Library)));
        } else {
            // Keeps the file and replaces its contents. The QFile closes at the end of this block,
            // which flushes the bytes before the read back below.
            QFile file(t.HomeFile(files::Library));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            file.write(byHand);
        }
        EXPECT_TRUE(ReadBackSavedLibrary(t.program(), saved));
        const Library& library = t.program().library();
        ASSERT_EQ(library.FolderCount(), 1);
        EXPECT_EQ(library.FolderAt(1).Name, QStringLiteral("By Hand"));
        ASSERT_EQ(library.PictureCountOf(1), 1);
        EXPECT_EQ(library.FolderAt(1).Pictures[1].Style, 2);
    }
}

TEST(LibraryReadBackTest, AnUnchangedLibraryIsNotWrittenAgainAndStillReadBack) {
    TestProgram t;
    MakeLibrary(t);
    const QString path = t.HomeFile(files::Library);
    const std::optional<FileStamp> before = StampOf(path);
    const SavedLibrary unchanged = SaveLibraryForReadBack(t.program());
    EXPECT_TRUE(unchanged.ok);
    EXPECT_EQ(unchanged.stamp, before) << "the file left as it was";
    // The first picture had style 0 from MakeLibrary, so 3 is a real change and the file must be
    // written.
    t.program().library().FolderAt(1).Pictures[1].Style = 3;
    const SavedLibrary changed = SaveLibraryForReadBack(t.program());
    EXPECT_TRUE(changed.ok);
    // Asserted first, as an empty stamp would also differ from the old one.
    ASSERT_TRUE(changed.stamp);
    EXPECT_NE(changed.stamp, before);
    EXPECT_TRUE(ReadBackSavedLibrary(t.program(), changed));
    // Loads from the file as well, to show that the change was saved and not just kept in memory.
    EXPECT_TRUE(LoadLibrary(t.program()));
    EXPECT_EQ(t.program().library().FolderAt(1).Pictures[1].Style, 3);
}

TEST(LibraryReadBackTest, AFailedSaveReadsTheFileItLeft) {
    TestProgram t;
    MakeLibrary(t);
    const QByteArray before = t.ReadHomeFile(files::Library);
    t.program().library().FolderAt(1).Pictures[1].Deleted = -1;
    ExpectSaveFailure(t.prompter, t.HomeFile(files::Library), ENOSPC);
    // The fault lives inside the lambda, so it has ended before the file is read back.
    const SavedLibrary saved = [&] {
        const SaveFault full(SaveFault::Step::Write, ENOSPC);
        return SaveLibraryForReadBack(t.program());
    }();
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(ReadBackSavedLibrary(t.program(), saved));
    EXPECT_EQ(t.ReadHomeFile(files::Library), before);
    EXPECT_EQ(t.program().library().PictureCountOf(1), 3) << "the file still lists the picture";
}
