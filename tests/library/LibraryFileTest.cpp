/*
 * Checks how the library file is loaded and saved. The file holds a folder count, then for each
 * folder a name, a picture count and four lines per picture: path, style, frame and sound. A test
 * writes such lines, queues the messages it expects, loads, and then looks at the folders, the
 * file's bytes and the other files a load may touch. A clean load leaves the file alone, dropped
 * pictures cause a rewrite, a file that ends early is accepted up to its last complete entry, and
 * a damaged number leads to a copy kept aside.
 */
#include "library/LibraryFile.h"
#include "engine/ProgramFiles.h"
#include "support/SaveFaults.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

class LibraryFileTest : public ::testing::Test {
protected:
    Library& library() { return t.program().library(); }

    // A library file from lines, written with CR LF.
    void WriteLibrary(const QStringList& lines) {
        QByteArray bytes;
        for (const QString& line : lines) {
            bytes += line.toUtf8() + "\r\n";
        }
        t.WriteHomeFile(files::Library, bytes);
    }

    QByteArray LibraryBytes() const { return t.ReadHomeFile(files::Library); }

    // The notice of a library file that could not be read whole.
    void ExpectDamagedNotice(const QString& copyName) {
        // Both paths go in through one arg call, so a percent sign with a digit in the first path
        // is not filled in by the second.
        t.prompter.ExpectMessage(
            Message{QStringLiteral("Murivista could not read all of its library file \"%1\" and "
                                   "has loaded only the part before the damage. A copy of the "
                                   "whole file is kept as \"%2\".")
                        .arg(t.HomeFile(files::Library), t.HomeFile(copyName)),
                    QStringLiteral("Murivista"), MessageIcon::Information, MessageButtons::Ok});
    }

    // One picture block: path, style, frame, sound.
    static QStringList Block(const QString& path, const char* style = " 0 ",
                             const char* frame = " 1 ", const QString& sound = QString()) {
        // The sound line is there even when it is empty; a block is four lines, and one fewer
        // would make the next line count as the sound.
        return {path, QString::fromLatin1(style), QString::fromLatin1(frame), sound};
    }

    TestProgram t;
};

} // namespace

TEST_F(LibraryFileTest, SavesTheNineLineExample) {
    const qint16 holidays = library().AppendFolder(QStringLiteral("Holidays"));
    Picture beach = Picture::FromPath(QStringLiteral("C:\\Pictures\\beach.jpg"), 1);
    beach.Style = 2;
    beach.SoundFile = QStringLiteral("C:\\Sounds\\waves.wav");
    library().AppendPicture(holidays, beach);
    library().AppendFolder(QStringLiteral("Nature"));

    EXPECT_TRUE(SaveLibrary(t.program()));
    // Counts are written bare, but style and frame have a space for the sign and one behind.
    // Nature has no pictures, so its count of 0 ends the file.
    EXPECT_EQ(LibraryBytes(), CrLfLines({"2", "Holidays", "1", "C:\\Pictures\\beach.jpg", " 2 ",
                                         " 1 ", "C:\\Sounds\\waves.wav", "Nature", "0"}));
}

TEST_F(LibraryFileTest, LoadsWhatItSaved) {
    const QString beach = t.MakePictureFile(QStringLiteral("beach.jpg"));
    const QString tree = t.MakePictureFile(QStringLiteral("tree.png"));
    WriteLibrary(QStringList{QStringLiteral("2"), QStringLiteral("Holidays"), QStringLiteral("1")} +
                 Block(beach, " 2 ", " 3 ", QStringLiteral("/s/waves.wav")) +
                 QStringList{QStringLiteral("Nature"), QStringLiteral("1")} + Block(tree, "-1 "));
    const QByteArray original = LibraryBytes();

    LoadLibrary(t.program());

    ASSERT_EQ(library().FolderCount(), 2);
    const Folder& holidays = library().FolderAt(1);
    EXPECT_EQ(holidays.Name, QStringLiteral("Holidays"));
    EXPECT_EQ(holidays.Index, 1);
    ASSERT_EQ(holidays.PictureCount(), 1);
    const Picture& picture = holidays.Pictures[1];
    EXPECT_EQ(picture.Path, beach);
    EXPECT_EQ(picture.Name, QStringLiteral("beach.jpg"));
    // The thumbnail name has no line in the file; it is made from the picture's own, so beach.jpg
    // gives beach.wdt.
    EXPECT_EQ(picture.ThumbFile, QStringLiteral("beach.wdt"));
    EXPECT_EQ(picture.Position, QStringLiteral("1"));
    EXPECT_EQ(picture.Style, 2);
    EXPECT_EQ(picture.Frame, 3);
    EXPECT_EQ(picture.SoundFile, QStringLiteral("/s/waves.wav"));
    EXPECT_EQ(library().FolderAt(2).Pictures[1].Style, -1);
    EXPECT_EQ(library().FolderAt(2).Index, 2);

    EXPECT_EQ(LibraryBytes(), original) << "a clean load does not rewrite the file";
    SaveLibrary(t.program());
    EXPECT_EQ(LibraryBytes(), original);
}

TEST_F(LibraryFileTest, NoFileGivesAnEmptyLibraryAndCreatesNothing) {
    // A folder left from before shows that a load empties the library even when there is no file.
    library().AppendFolder(QStringLiteral("stale"));
    LoadLibrary(t.program());
    EXPECT_EQ(library().FolderCount(), 0);
    EXPECT_FALSE(t.HomeFileExists(files::Library));
}

TEST_F(LibraryFileTest, ZeroFoldersLeavesTheFileAndSkipsTheThumbnailCheck) {
    t.WriteHomeFile(files::Library, " 0 \n");
    t.program().settings().LoadThumbnails = true;
    LoadLibrary(t.program());
    EXPECT_EQ(library().FolderCount(), 0);
    // A save would have written a bare 0 with CR LF, so the odd spacing and line end show that no
    // save took place.
    EXPECT_EQ(LibraryBytes(), QByteArray(" 0 \n"));
}

TEST_F(LibraryFileTest, NumberLinesInEveryForm) {
    const QString path = t.MakePictureFile(QStringLiteral("x.jpg"));
    struct Case {
        const char* line;
        qint16 value;
    };
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Text after the number is ignored,
    // and a style or frame without a number is 0; for the counts, such text is damage.
    const Case cases[] = {
        {" 2 ", 2}, {"2", 2},  {"   3", 3}, {"-2 ", -2}, {"2.5", 2},
        {"3.5", 4}, {"1x", 1}, {"abc", 0},  {"", 0},     {"  7.49  ", 7},
    };
    for (const Case& c : cases) {
        WriteLibrary({QStringLiteral(" 1 "), QStringLiteral("F"), QStringLiteral("1 "), path,
                      QString::fromLatin1(c.line), QString::fromLatin1(c.line), QString()});
        LoadLibrary(t.program());
        // One picture after every pass also shows that a load replaces the library and does not
        // add to it.
        ASSERT_EQ(library().FolderAt(1).PictureCount(), 1) << c.line;
        EXPECT_EQ(library().FolderAt(1).Pictures[1].Style, c.value) << c.line;
        EXPECT_EQ(library().FolderAt(1).Pictures[1].Frame, c.value) << c.line;
    }
}

TEST_F(LibraryFileTest, PathIsKeptUntrimmedAndTestedTrimmed) {
    const QString path = t.MakePictureFile(QStringLiteral("sea.jpg"));
    WriteLibrary({QStringLiteral("1"), QStringLiteral(" Folder "), QStringLiteral("1"),
                  QStringLiteral("  ") + path + QStringLiteral(" "), QStringLiteral(" 0 "),
                  QStringLiteral(" 1 "), QStringLiteral("  /s/a.wav  ")});
    LoadLibrary(t.program());
    ASSERT_EQ(library().FolderAt(1).PictureCount(), 1);
    const Picture& picture = library().FolderAt(1).Pictures[1];
    // The spaces are dropped for the existence test alone. The sound path is trimmed for good, and
    // the folder name keeps its spaces.
    EXPECT_EQ(picture.Path, QStringLiteral("  ") + path + QStringLiteral(" "));
    EXPECT_EQ(picture.SoundFile, QStringLiteral("/s/a.wav"));
    EXPECT_EQ(library().FolderAt(1).Name, QStringLiteral(" Folder "));
}

TEST_F(LibraryFileTest, OnlySpacesAreTrimmedForTheExistenceTest) {
    const QString path = t.MakePictureFile(QStringLiteral("sea.jpg"));
    WriteLibrary(QStringList{QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("2")} +
                 Block(QStringLiteral("\t") + path) +
                 Block(QStringLiteral(" ") + path, " 0 ", " 1 ", QStringLiteral(" \t/s/a.wav ")));
    t.prompter.ExpectMessage(DroppedPicturesMessage());
    LoadLibrary(t.program());
    ASSERT_EQ(library().FolderAt(1).PictureCount(), 1) << "no file is named with a tab";
    EXPECT_EQ(library().FolderAt(1).Pictures[1].Path, QStringLiteral(" ") + path);
    // Trimming stops at the tab. QString::trimmed would take the tab as well, and would also have
    // found the first picture.
    EXPECT_EQ(library().FolderAt(1).Pictures[1].SoundFile, QStringLiteral("\t/s/a.wav"));
}

TEST_F(LibraryFileTest, DeletedEntriesAreNotWritten) {
    const qint16 kept = library().AppendFolder(QStringLiteral("Kept"));
    const qint16 gone =
        library().AppendPicture(kept, Picture::FromPath(QStringLiteral("/p/gone.jpg"), 1));
    // Deleted is -1 for a removed entry, which keeps its slot in memory. The save has to count
    // live entries: folder Kept has two slots but writes 1.
    library().FolderAt(kept).Pictures[gone].Deleted = -1;
    library().AppendPicture(kept, Picture::FromPath(QStringLiteral("/p/live.jpg"), 2));
    const qint16 removed = library().AppendFolder(QStringLiteral("Removed"));
    library().AppendPicture(removed, Picture::FromPath(QStringLiteral("/p/in.jpg"), 1));
    library().FolderAt(removed).Deleted = -1;

    SaveLibrary(t.program());
    EXPECT_EQ(LibraryBytes(), CrLfLines({"1", "Kept", "1", "/p/live.jpg", " 0 ", " 1 ", ""}));
}

TEST_F(LibraryFileTest, MissingPicturesAreDroppedOnceWithTheirThumbnails) {
    const QString a = t.MakePictureFile(QStringLiteral("a.jpg"));
    const QString c = t.MakePictureFile(QStringLiteral("c.jpg"));
    // The thumbnail name ends at the first dot, so gone.one.jpg belongs to gone.wdt. The second
    // missing picture has no thumbnail, and dropping it must work all the same.
    const QString missing1 = t.HomeFile(QStringLiteral("pictures/gone.one.jpg"));
    const QString missing2 = t.HomeFile(QStringLiteral("pictures/lost.png"));
    t.WriteHomeFile(QStringLiteral("thumbnails/gone.wdt"), "bmp");
    t.WriteHomeFile(QStringLiteral("thumbnails/a.wdt"), "bmp");
    t.WriteHomeFile(files::ShownList, CrLfLines({" 1 ", " 0 ", " 0 ", " 0 "}));
    t.program().settings().NoRepeat = true;
    WriteLibrary(QStringList{QStringLiteral("3"), QStringLiteral("One"), QStringLiteral("2")} +
                 Block(missing1) + Block(a) +
                 QStringList{QStringLiteral("Empty now"), QStringLiteral("1")} + Block(missing2) +
                 QStringList{QStringLiteral("Three"), QStringLiteral("1")} + Block(c, " 3 "));
    // Two pictures in two folders are dropped, but the message comes once.
    t.prompter.ExpectMessage(DroppedPicturesMessage());

    LoadLibrary(t.program());

    ASSERT_EQ(library().FolderCount(), 3);
    EXPECT_EQ(library().FolderAt(1).PictureCount(), 1);
    EXPECT_EQ(library().FolderAt(1).Pictures[1].Path, a);
    // A folder that loses its last picture stays, with a count of 0 in the rewritten file.
    EXPECT_EQ(library().FolderAt(2).PictureCount(), 0);
    EXPECT_EQ(library().FolderAt(3).Pictures[1].Style, 3);
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("thumbnails/gone.wdt")));
    EXPECT_TRUE(t.HomeFileExists(QStringLiteral("thumbnails/a.wdt")));
    EXPECT_FALSE(t.HomeFileExists(files::ShownList)) << "the history is reset";
    const QByteArray expected =
        (QStringList{QStringLiteral("3"), QStringLiteral("One"), QStringLiteral("1")} + Block(a) +
         QStringList{QStringLiteral("Empty now"), QStringLiteral("0"), QStringLiteral("Three"),
                     QStringLiteral("1")} +
         Block(c, " 3 "))
            .join(QStringLiteral("\r\n"))
            .toUtf8() +
        "\r\n";
    EXPECT_EQ(LibraryBytes(), expected);
}

TEST_F(LibraryFileTest, AfterDropsTheHistoryIsResetEvenWhenTheRewriteFails) {
    const QString a = t.MakePictureFile(QStringLiteral("a.jpg"));
    WriteLibrary(QStringList{QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("2")} +
                 Block(t.HomeFile(QStringLiteral("pictures/gone.jpg"))) + Block(a));
    const QByteArray original = LibraryBytes();
    t.WriteHomeFile(files::ShownList, CrLfLines({" 0 ", " 1 "}));
    // Picture a is in slot 2 here and moves to slot 1 when the missing one is dropped. Marks go by
    // slot, so the old ones would point at the wrong pictures and must go even if the save fails.
    t.program().shownList().Mark(1, 2, true);
    t.program().settings().NoRepeat = true;
    t.prompter.ExpectMessage(DroppedPicturesMessage());
    ExpectSaveFailure(t.prompter, t.HomeFile(files::Library), ENOSPC);

    // Set up after the files above are written, as it makes the write step of a save fail with a
    // full disk.
    SaveFault fault(SaveFault::Step::Write, ENOSPC);
    LoadLibrary(t.program());

    ASSERT_EQ(library().FolderAt(1).PictureCount(), 1);
    EXPECT_EQ(library().FolderAt(1).Pictures[1].Path, a) << "a now sits in slot 1";
    EXPECT_FALSE(t.program().shownList().IsShown(1, 2));
    EXPECT_FALSE(t.program().shownList().IsShown(1, 1));
    EXPECT_FALSE(t.HomeFileExists(files::ShownList));
    // The failed rewrite leaves the old file whole, still naming the missing picture, so a later
    // load will drop it again.
    EXPECT_EQ(LibraryBytes(), original);
}

TEST_F(LibraryFileTest, ThumbnailOfADroppedPictureIsFoundWhateverItsCase) {
    // Both the directory and the file differ in case from thumbnails/gone.wdt, the name made from
    // gone.jpg.
    t.WriteHomeFile(QStringLiteral("Thumbnails/GONE.wdt"), "bmp");
    WriteLibrary(QStringList{QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("1")} +
                 Block(t.HomeFile(QStringLiteral("pictures/gone.jpg"))));
    t.prompter.ExpectMessage(DroppedPicturesMessage());
    LoadLibrary(t.program());
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("Thumbnails/GONE.wdt")));
}

TEST_F(LibraryFileTest, DropClearsTheCurrentPictureOnlyWhereTheCountsMeet) {
    const QString a = t.MakePictureFile(QStringLiteral("a.jpg"));
    WriteLibrary(QStringList{QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("2")} +
                 Block(a) + Block(t.HomeFile(QStringLiteral("pictures/gone.jpg"))));
    struct Case {
        qint16 folder, picture, after;
    };
    // When gone.jpg is dropped, folder 1 is the last one read and has one kept picture. Position
    // 1,1 equals both counts and becomes 0. Position 1,2 differs in the picture and 2,1 in the
    // folder, so both stay.
    for (const Case c : {Case{1, 1, 0}, Case{1, 2, 2}, Case{2, 1, 1}}) {
        t.program().positions().CurrentFolder = c.folder;
        t.program().positions().CurrentPicture = c.picture;
        t.prompter.ExpectMessage(DroppedPicturesMessage());
        // The load rewrites the file without the missing picture, so the bytes are kept to give
        // the next case the same start.
        const QByteArray before = LibraryBytes();
        LoadLibrary(t.program());
        EXPECT_EQ(t.program().positions().CurrentPicture, c.after) << c.folder << "," << c.picture;
        t.WriteHomeFile(files::Library, before);
    }
}

TEST_F(LibraryFileTest, FileEndingEarlyKeepsTheCompleteEntriesQuietly) {
    const QString a = t.MakePictureFile(QStringLiteral("a.jpg"));
    const QString b = t.MakePictureFile(QStringLiteral("b.jpg"));
    const QStringList full =
        QStringList{QStringLiteral("3"), QStringLiteral("F"), QStringLiteral("2")} + Block(a) +
        Block(b);
    // The last block lacks its sound line; two announced folders never begin.
    WriteLibrary(full.mid(0, full.size() - 1));
    const QByteArray original = LibraryBytes();
    t.program().settings().LoadThumbnails = true;

    LoadLibrary(t.program());

    ASSERT_EQ(library().FolderCount(), 1);
    // b has its path, style and frame but no sound line, so it is left out; the folder stays with
    // a alone.
    EXPECT_EQ(library().FolderAt(1).PictureCount(), 1);
    EXPECT_EQ(library().FolderAt(1).Pictures[1].Path, a);
    // Rewriting would remove the incomplete entry from disk for good, so the file must stay as it
    // was.
    EXPECT_EQ(LibraryBytes(), original);
    EXPECT_FALSE(t.HomeFileExists(files::Library + QStringLiteral(".damaged")));
}

TEST_F(LibraryFileTest, FolderWithoutItsCountLineIsDiscarded) {
    WriteLibrary({QStringLiteral("2"), QStringLiteral("First"), QStringLiteral("0"),
                  QStringLiteral("Second")});
    // Second is left out because a folder needs both its name and its count. A folder cut off
    // later, among its pictures, is kept.
    LoadLibrary(t.program());
    ASSERT_EQ(library().FolderCount(), 1);
    EXPECT_EQ(library().FolderAt(1).Name, QStringLiteral("First"));
}

TEST_F(LibraryFileTest, FileEndingEarlyAfterADropKeepsTheDropWithoutTheMessage) {
    t.WriteHomeFile(QStringLiteral("thumbnails/gone.wdt"), "bmp");
    WriteLibrary(QStringList{QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("2")} +
                 Block(t.HomeFile(QStringLiteral("pictures/gone.jpg"))) +
                 QStringList{t.MakePictureFile(QStringLiteral("a.jpg"))});
    const QByteArray original = LibraryBytes();
    LoadLibrary(t.program());
    EXPECT_EQ(library().FolderAt(1).PictureCount(), 0);
    EXPECT_FALSE(t.HomeFileExists(QStringLiteral("thumbnails/gone.wdt")));
    // The thumbnail is already deleted when the end is met, but the closing steps of a drop, the
    // message and the rewrite, are left out.
    EXPECT_EQ(LibraryBytes(), original);
}

TEST_F(LibraryFileTest, DamagedNumberStopsTheLoadAndKeepsTheFileAside) {
    const QString a = t.MakePictureFile(QStringLiteral("a.jpg"));
    const QStringList good = QStringList{QStringLiteral("Good"), QStringLiteral("1")} + Block(a);
    struct Case {
        const char* what;
        QStringList lines;
        int foldersKept;
        int picturesInLast;
    };
    // The two numbers give the folders kept and the pictures in the last of them. A bad picture
    // count loses the folder it belongs to, so Good is last with 1. A bad style loses its own
    // picture, so Bad stays with the one before it. Both 40000 and 99999 are past 32767, the
    // 16-bit limit.
    const Case cases[] = {
        {"folder count not a number", {QStringLiteral("two")}, 0, 0},
        {"folder count negative", {QStringLiteral("-1")}, 0, 0},
        {"folder count past 16 bits", {QStringLiteral("40000")}, 0, 0},
        {"picture count not a number",
         QStringList{QStringLiteral("2")} + good +
             QStringList{QStringLiteral("Bad"), QStringLiteral("many")},
         1, 1},
        {"style past 16 bits",
         QStringList{QStringLiteral("2")} + good +
             QStringList{QStringLiteral("Bad"), QStringLiteral("2")} + Block(a) +
             Block(a, " 99999 "),
         2, 1},
    };
    for (const Case& c : cases) {
        // Without this the second case would find a copy from the first and get the name ending in
        // -2.
        QFile::remove(t.HomeFile(files::Library + QStringLiteral(".damaged")));
        WriteLibrary(c.lines);
        const QByteArray original = LibraryBytes();
        ExpectDamagedNotice(files::Library + QStringLiteral(".damaged"));
        LoadLibrary(t.program());
        EXPECT_EQ(library().FolderCount(), c.foldersKept) << c.what;
        if (c.foldersKept > 0) {
            EXPECT_EQ(library().FolderAt(library().FolderCount()).PictureCount(), c.picturesInLast)
                << c.what;
        }
        EXPECT_EQ(t.ReadHomeFile(files::Library + QStringLiteral(".damaged")), original) << c.what;
        EXPECT_EQ(LibraryBytes(), original) << c.what;
    }
}

TEST_F(LibraryFileTest, AnOlderDamagedCopyIsNeverOverwritten) {
    t.WriteHomeFile(files::Library, "first damage\r\n");
    ExpectDamagedNotice(files::Library + QStringLiteral(".damaged"));
    LoadLibrary(t.program());
    t.WriteHomeFile(files::Library, "second damage\r\n");
    ExpectDamagedNotice(files::Library + QStringLiteral(".damaged-2"));
    LoadLibrary(t.program());
    EXPECT_EQ(t.ReadHomeFile(files::Library + QStringLiteral(".damaged")),
              QByteArray("first damage\r\n"));
    EXPECT_EQ(t.ReadHomeFile(files::Library + QStringLiteral(".damaged-2")),
              QByteArray("second damage\r\n"));
}

TEST_F(LibraryFileTest, TheSameDamageIsKeptAndToldOnlyOnce) {
    t.WriteHomeFile(files::Library, "first damage\r\n");
    ExpectDamagedNotice(files::Library + QStringLiteral(".damaged"));
    LoadLibrary(t.program());
    t.WriteHomeFile(files::Library, "second damage\r\n");
    ExpectDamagedNotice(files::Library + QStringLiteral(".damaged-2"));
    // One notice is queued for five loads. The first load uses it, and the rest find that the
    // newest copy already matches the file and stay silent.
    for (int start = 0; start < 5; ++start) {
        LoadLibrary(t.program());
    }
    EXPECT_EQ(t.prompter.Messages().size(), 2);
    EXPECT_EQ(t.ReadHomeFile(files::Library + QStringLiteral(".damaged-2")),
              QByteArray("second damage\r\n"));
    EXPECT_FALSE(t.HomeFileExists(files::Library + QStringLiteral(".damaged-3")));

    // Back to the first damage: the newest copy differs, so it is kept again.
    t.WriteHomeFile(files::Library, "first damage\r\n");
    ExpectDamagedNotice(files::Library + QStringLiteral(".damaged-3"));
    LoadLibrary(t.program());
    EXPECT_EQ(t.ReadHomeFile(files::Library + QStringLiteral(".damaged-3")),
              QByteArray("first damage\r\n"));
}

TEST_F(LibraryFileTest, ThumbnailLimitSwitchesThumbnailsOffOnce) {
    const QString a = t.MakePictureFile(QStringLiteral("a.jpg"));
    const QString gone = t.HomeFile(QStringLiteral("pictures/gone.jpg"));
    for (const int pictures : {400, 401}) {
        // The count includes the missing picture, so the file announces 401 or 402. With 401
        // thumbnails still stay on, because the limit of 400 applies to what is left after the
        // drop.
        QStringList lines{QStringLiteral("1"), QStringLiteral("F"), QString::number(pictures + 1)};
        lines += Block(gone); // the drop makes the load run twice
        for (int i = 0; i < pictures; ++i) {
            lines += Block(a);
        }
        WriteLibrary(lines);
        t.program().settings().LoadThumbnails = true;
        t.prompter.ExpectMessage(DroppedPicturesMessage());
        if (pictures > 400) {
            // Queued once, though the load runs twice: the notice must come from one of the two
            // passes alone.
            t.prompter.ExpectMessage(ThumbnailLimitMessage());
        }
        // Passing the limit must also call the pump, so its count is noted before the load.
        const int pumps = t.pump.calls;

        LoadLibrary(t.program());

        EXPECT_EQ(library().CountPictures(), pictures);
        EXPECT_EQ(t.program().settings().LoadThumbnails, pictures <= 400);
        if (pictures > 400) {
            EXPECT_GT(t.pump.calls, pumps);
            const QList<QByteArray> settings = t.ReadHomeFile(files::Settings).split('\n');
            ASSERT_GE(settings.size(), 25);
            // Item 24 is the last of the 25 settings, the thumbnail switch, so the change has been
            // saved and not just made in memory.
            EXPECT_EQ(settings[24], QByteArray("False\r"));
        } else {
            // This holds because 400 is tried before 401, which leaves a settings file in the same
            // home.
            EXPECT_FALSE(t.HomeFileExists(files::Settings));
        }
    }
}

TEST_F(LibraryFileTest, PlainLoadPastTheThumbnailLimitSwitchesThumbnailsOff) {
    const QString a = t.MakePictureFile(QStringLiteral("a.jpg"));
    for (const int pictures : {400, 401}) {
        // No picture is missing here, so the limit must work without the second run that a drop
        // brings.
        QStringList lines{QStringLiteral("1"), QStringLiteral("F"), QString::number(pictures)};
        for (int i = 0; i < pictures; ++i) {
            lines += Block(a);
        }
        WriteLibrary(lines);
        const QByteArray original = LibraryBytes();
        t.program().settings().LoadThumbnails = true;
        if (pictures > 400) {
            t.prompter.ExpectMessage(ThumbnailLimitMessage());
        }

        LoadLibrary(t.program());

        EXPECT_EQ(library().CountPictures(), pictures);
        EXPECT_EQ(t.program().settings().LoadThumbnails, pictures <= 400);
        const QList<QByteArray> settings = t.ReadHomeFile(files::Settings).split('\n');
        if (pictures > 400) {
            ASSERT_GE(settings.size(), 25);
            EXPECT_EQ(settings[24], QByteArray("False\r"));
        } else {
            EXPECT_FALSE(t.HomeFileExists(files::Settings));
        }
        EXPECT_EQ(LibraryBytes(), original) << "nothing was dropped: the file stays";
    }
}

TEST_F(LibraryFileTest, SaveFailureIsReported) {
    // A directory where the file should be makes the save fail. The text after the colon is left
    // open below, so the test does not depend on its wording.
    ASSERT_TRUE(QDir().mkpath(t.HomeFile(files::Library)));
    t.prompter.ExpectMessageStartingWith(
        Message{QStringLiteral("Murivista could not save the file \"%1\": ")
                    .arg(t.HomeFile(files::Library)),
                QStringLiteral("Error Saving File"), MessageIcon::Critical, MessageButtons::Ok});
    library().AppendFolder(QStringLiteral("F"));
    EXPECT_FALSE(SaveLibrary(t.program()));
}
