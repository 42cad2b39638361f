/*
 * Imports directories dropped on the program and checks which folders and pictures come out, in
 * what order, and what the user is told. A case lays out a tree on disk, queues the boxes it
 * expects, calls Drop and then compares Contents with an exact list of "folder: pictures" lines.
 * Expected boxes and pump hooks have to be in place before Drop, because the import runs inside
 * that call. Several cases load the library file again, so that the written result is checked as
 * well as the one in memory. The last case runs one tree through a single thread and through
 * workers and compares all that the two leave behind.
 */
#include "platform/FileSystem.h"
#include "window/ImportFixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace murivista::test {
namespace {

// Built anew per call, so that the whole-volume test can queue it afresh for three of its rows,
// answered No once and Yes twice.
Message WholeVolumeQuestion() {
    return {QStringLiteral("You are attempting to add the picture contents of an entire drive to "
                           "the database. This could take anywhere from 1 to 30 minutes depending "
                           "on the size/directory layout of your drive. Are you sure you wish to "
                           "continue"),
            QStringLiteral("Lengthy Processing Detected"), MessageIcon::Question,
            MessageButtons::YesNo};
}

// Adds the entries that are no plain pictures. The helpers use ASSERT, which returns from the
// helper alone: after a failure the test is marked failed but its body goes on.
class DirectoryImportTest : public ImportFixture {
public:
    // mkfifo makes no parent directories, so a picture has to be made in the same directory first.
    // The name is turned into the file system's bytes because the call takes a C string.
    void Fifo(const QString& relative) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(PicturePath(relative)).constData(), 0600), 0);
    }
    // The target is stored as given. A relative one is resolved from the directory holding the
    // link, so "." in trip/self leads back to trip.
    void Link(const QString& target, const QString& relative) {
        ASSERT_TRUE(QFile::link(target, PicturePath(relative)));
    }
    void Directory(const QString& relative) { ASSERT_TRUE(QDir().mkpath(PicturePath(relative))); }
};

TEST_F(DirectoryImportTest, TheWalkTakesRegularFilesAndRealDirectoriesOnly) {
    MakePicture(QStringLiteral("trip/a.png"));
    MakePicture(QStringLiteral("trip/b.png"));
    MakePicture(QStringLiteral("trip/sub/c.png"));
    // Names starting with a dot, of a directory or of a file, are passed over silently: neither of
    // these two appears in the contents or in the box expected below.
    MakePicture(QStringLiteral("trip/.hidden/h.png"));
    MakePicture(QStringLiteral("trip/.dot.png"));
    Directory(QStringLiteral("trip/empty"));
    // Leads from below back to the top; a walk that followed it would meet trip again and again.
    Link(PicturePath(QStringLiteral("trip")), QStringLiteral("trip/sub/loop"));
    Link(QStringLiteral("."), QStringLiteral("trip/self"));
    Fifo(QStringLiteral("trip/pipe.png"));
    // A link to a regular file is taken like the file itself, under the name of the link: the list
    // below has linked.png, not outside.png.
    Link(MakePicture(QStringLiteral("outside.png")), QStringLiteral("trip/linked.png"));

    // The FIFO is told at the end; the links to directories are left alone.
    t.prompter.ExpectMessage({QStringLiteral("Some entries were not added to the database:\n"
                                             "FIFOs, devices and sockets: 1 (the first: %1)")
                                  .arg(PicturePath(QStringLiteral("trip/pipe.png"))),
                              QStringLiteral("Entries Left Out"), MessageIcon::Information,
                              MessageButtons::Ok});
    Drop({PicturePath(QStringLiteral("trip"))});
    EXPECT_EQ(Contents(), (QStringList{"trip: a.png b.png linked.png", "sub: c.png"}));
    // Replaces the library in memory by the one in the file, so the second comparison is about
    // what the drop wrote.
    LoadLibrary(program());
    EXPECT_EQ(Contents(), (QStringList{"trip: a.png b.png linked.png", "sub: c.png"}))
        << "the library file holds the import, the empty folder gone";
    // One rebuild follows the dropped directory and one comes at the end of the drop; a drop
    // without directories makes the last one alone.
    EXPECT_EQ(host.refreshes, 2);
    EXPECT_EQ(host.progress.last(), 0);
    // Cancel is shown and hidden again for the directory, then hidden once more at the end of the
    // drop.
    EXPECT_EQ(host.cancelShown, (QVector<bool>{true, false, false}));
    EXPECT_GE(host.thumbnailViewCleared, 1);
    EXPECT_FALSE(program().flags().Busy);
    EXPECT_TRUE(host.menusEnabled);
    EXPECT_EQ(host.status, QStringLiteral("counts"));
}

// What the import passes over for a reason the user can mend is told in
// one box at its end: each reason once, with how many and the first.
TEST_F(DirectoryImportTest, WhatWasLeftOutIsToldOnceAtTheEnd) {
    MakePicture(QStringLiteral("mixed/kept.png"));
    MakePicture(QStringLiteral("mixed/ blank.png"));
    MakePicture(QStringLiteral("mixed/tail.png "));
    MakePicture(QStringLiteral("mixed/deeper/ more.png"));
    Fifo(QStringLiteral("mixed/pipe.png"));
    // The lines have to be added in the order the box gives them: unreadable directories,
    // unreadable files, FIFOs and the like, then names with blanks. Under root the first two are
    // missing.
    QStringList lines;
    // The system's permissions bind everyone but root.
    if (geteuid() != 0) {
        // Both entries are made inside this branch alone, since root could read them and
        // locked.png and inside.png would then turn up in the contents.
        const QString locked = MakePicture(QStringLiteral("mixed/locked.png"));
        const QString closed = PicturePath(QStringLiteral("mixed/closed"));
        MakePicture(QStringLiteral("mixed/closed/inside.png"));
        ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
        // Has to come after inside.png is made, as a directory with mode 0 takes no new entries.
        ASSERT_EQ(chmod(QFile::encodeName(closed).constData(), 0), 0);
        lines << QStringLiteral("Directories that cannot be read: 1 (the first: %1)").arg(closed)
              << QStringLiteral("Files that cannot be read: 1 (the first: %1)").arg(locked);
    }
    // The count of 3 covers " blank.png", "tail.png " and "deeper/ more.png", so the totals run
    // over the whole walk and not over one directory. The folder for deeper ends up without
    // pictures and is not in the contents.
    lines << QStringLiteral("FIFOs, devices and sockets: 1 (the first: %1)")
                 .arg(PicturePath(QStringLiteral("mixed/pipe.png")))
          << QStringLiteral("Files whose names begin or end with a blank: 3 (the first: %1)")
                 .arg(PicturePath(QStringLiteral("mixed/ blank.png")));
    t.prompter.ExpectMessage({QStringLiteral("Some entries were not added to the database:\n") +
                                  lines.join(QLatin1Char('\n')),
                              QStringLiteral("Entries Left Out"), MessageIcon::Information,
                              MessageButtons::Ok});
    Drop({PicturePath(QStringLiteral("mixed"))});
    EXPECT_EQ(Contents(), QStringList{"mixed: kept.png"});
    EXPECT_TRUE(t.prompter.AllAnswered());
    if (geteuid() != 0) {
        // The directory needs its permissions back before the temporary tree can be removed, since
        // inside.png has to be listed and deleted. locked.png needs nothing: deleting a file
        // depends on the rights of its directory.
        chmod(QFile::encodeName(PicturePath(QStringLiteral("mixed/closed"))).constData(), 0700);
    }
}

TEST_F(DirectoryImportTest, DirectoriesComeBreadthFirstInNameOrder) {
    // Made in an order the names do not have.
    MakePicture(QStringLiteral("A/z/deep/4.png"));
    MakePicture(QStringLiteral("A/b/3.png"));
    MakePicture(QStringLiteral("A/a/2.png"));
    MakePicture(QStringLiteral("A/1.png"));
    // Made after 2.png but expected before it, so the pictures within a folder are sorted by name
    // too.
    MakePicture(QStringLiteral("A/a/0.png"));
    Drop({PicturePath(QStringLiteral("A"))});
    EXPECT_EQ(Contents(), (QStringList{"A: 1.png", "a: 0.png 2.png", "b: 3.png", "deep: 4.png"}))
        << "z, holding a directory only, is removed again";
}

TEST_F(DirectoryImportTest, ADroppedDirectoryWithoutPicturesOfItsOwnLeavesNoFolder) {
    Directory(QStringLiteral("bare"));
    MakePicture(QStringLiteral("holder/inner/p.png"));
    // The text file makes holder a directory that is not empty and still has no picture of its
    // own. It gets no folder, while inner below it does.
    QFile notes(PicturePath(QStringLiteral("holder/notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // "not a picture" has 13 characters, and write returns the number of bytes taken.
    ASSERT_EQ(notes.write("not a picture"), 13);
    // Closing flushes the buffer, so that the text is on disk before the drop reads the directory.
    notes.close();
    Drop({PicturePath(QStringLiteral("bare"))});
    EXPECT_EQ(Contents(), QStringList{});
    Drop({PicturePath(QStringLiteral("holder"))});
    EXPECT_EQ(Contents(), QStringList{QStringLiteral("inner: p.png")});
}

TEST_F(DirectoryImportTest, ExistingFolderNamesAndNamesTheFileCannotKeep) {
    // Already there before the drop, which is why Trips comes first in the contents, ahead of
    // root.
    library().AppendFolder(QStringLiteral("Trips"));
    MakePicture(QStringLiteral("root/x.png"));
    MakePicture(QStringLiteral("root/Trips/t.png"));
    MakePicture(QStringLiteral("root/bad\nname/lost.png"));
    // Nothing below a refused directory is looked at: lost2.png appears nowhere, although the name
    // "below" could be kept, and one box stands for the whole branch.
    MakePicture(QStringLiteral("root/bad\nname/below/lost2.png"));
    MakePicture(QStringLiteral("root/good/g.png"));
    // A subdirectory met in the walk under the name of an existing folder is reported, yet its
    // pictures go into that folder: t.png ends up in Trips. For the dropped directory itself the
    // rule is stricter, as the second half shows.
    t.prompter.ExpectMessage(FolderExistsMessage(QStringLiteral("Trips")));
    t.prompter.ExpectMessage(
        UnkeepableMessage(QStringLiteral("The directory %1 has not been added to the database")
                              .arg(PicturePath(QStringLiteral("root/bad?name")))));
    Drop({PicturePath(QStringLiteral("root"))});
    EXPECT_EQ(Contents(), (QStringList{"Trips: t.png", "root: x.png", "good: g.png"}));

    // A dropped directory named as a folder adds nothing, not even below it.
    t.prompter.ExpectMessage(FolderExistsMessage(QStringLiteral("good")));
    // This is another directory than root/good, with the same last name. The name alone decides,
    // so neither m.png nor a folder "more" is added.
    MakePicture(QStringLiteral("other/good/more/m.png"));
    Drop({PicturePath(QStringLiteral("other/good"))});
    EXPECT_EQ(Contents(), (QStringList{"Trips: t.png", "root: x.png", "good: g.png"}));
}

TEST_F(DirectoryImportTest, NamesTheSystemEncodingCannotReadAreRefusedWithAMessage) {
    const QString root = PicturePath(QStringLiteral("latin"));
    QFile picture(MakePicture(QStringLiteral("latin/ok.png")));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // The raw names below cannot be spelled as a QString for MakePicture, so the files are written
    // by hand with the bytes of a real picture. What keeps them out is then the name and not the
    // content.
    const QByteArray pictureBytes = picture.readAll();
    MakePicture(QStringLiteral("latin/sub/ok2.png"));
    // Latin-1 names, which UTF-8 cannot read: a picture, a file without a
    // dot, and a directory with a picture below it.
    const QByteArray rootBytes = QFile::encodeName(root);
    // A hex escape runs on as long as hex digits follow. The dot in the first name and the r in
    // the last end it after e9; a letter from a to f there would be swallowed.
    const char* const names[] = {"/caf\xe9.png", "/notes\xe9", "/d\xe9r/in.png"};
    // The temporary directory cannot remove names it cannot spell.
    const auto removeNames = qScopeGuard([&] {
        // The files go before the directory, since rmdir removes empty directories only. The guard
        // is set up before anything is made, so a failed ASSERT in the loop still cleans up.
        for (const char* name : names) {
            ::unlink((rootBytes + name).constData());
        }
        ::rmdir((rootBytes + "/d\xe9r").constData());
    });
    for (const char* name : names) {
        // The mkdir is needed before the third name, as open makes no parent directories. On later
        // rounds it fails because the directory exists, which does no harm; if it were really
        // missing, the check of fd would tell.
        const QByteArray path = rootBytes + name;
        ::mkdir((rootBytes + "/d\xe9r").constData(), 0700);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0) << name;
        ASSERT_EQ(::write(fd, pictureBytes.constData(), pictureBytes.size()), pictureBytes.size());
        ::close(fd);
    }
    // Two boxes are expected for three names: the file without a dot is left out without a word.
    // decodeName puts the same replacement for the unreadable byte into the expected text as Qt
    // gives when it reads the name.
    t.prompter.ExpectMessage(
        UnkeepableMessage(QStringLiteral("The picture %1 has not been added to the database")
                              .arg(QFile::decodeName(rootBytes + "/caf\xe9.png"))));
    t.prompter.ExpectMessage(
        UnkeepableMessage(QStringLiteral("The directory %1 has not been added to the database")
                              .arg(QFile::decodeName(rootBytes + "/d\xe9r"))));
    Drop({root});
    EXPECT_EQ(Contents(), (QStringList{"latin: ok.png", "sub: ok2.png"}));
}

TEST_F(DirectoryImportTest, CancelEndsTheImportWhereItIsAndTheNextDirectoryStillComes) {
    MakePicture(QStringLiteral("one/1.png"));
    MakePicture(QStringLiteral("one/first/2.png"));
    MakePicture(QStringLiteral("one/second/3.png"));
    MakePicture(QStringLiteral("one/second/deeper/4.png"));
    MakePicture(QStringLiteral("two/5.png"));
    // Cancel as soon as the folder "second" is made, before any picture.
    t.pump.onCall = [&](int) {
        const Library& library = program().library();
        // Folders count from 1, so the count is also the index of the newest folder.
        const Folder& last = library.FolderAt(library.FolderCount());
        if (last.Name == QStringLiteral("second") && last.PictureCount() == 0) {
            program().flags().CancelRequested = true;
        }
    };
    Drop({PicturePath(QStringLiteral("one")), PicturePath(QStringLiteral("two"))});
    // Cancel ends the directory being imported and not the drop: deeper, still queued, never gets
    // a folder, while two is imported in full.
    EXPECT_EQ(Contents(), (QStringList{"one: 1.png", "first: 2.png", "second: ", "two: 5.png"}))
        << "a folder made before the cancel stays even when empty; what was queued is dropped";
    EXPECT_FALSE(program().flags().CancelRequested);
    // A pair of shown and hidden for each of the two directories, then the hiding at the end of
    // the drop.
    EXPECT_EQ(host.cancelShown, (QVector<bool>{true, false, true, false, false}));
    EXPECT_EQ(ThumbnailFiles(), (QStringList{"1.wdt", "2.wdt", "5.wdt"}))
        << "work cut short leaves no thumbnail and no temporary";
}

TEST_F(DirectoryImportTest, TheActivityBarCyclesOverEveryEntryOfAQueuedDirectory) {
    for (int i = 1; i <= 5; ++i) {
        MakePicture(QStringLiteral("root/sub/%1.png").arg(i));
    }
    // The seven entries of sub move the bar in steps of 20 that start over after 100: 20, 40, 60,
    // 80, 100, 0, 20. Two resets to 0 follow. The entries of root, the dropped directory itself,
    // do not move it.
    Drop({PicturePath(QStringLiteral("root"))});
    // ".", "..", then five pictures; the end puts the bar back to 0.
    EXPECT_EQ(host.progress, (QVector<int>{20, 40, 60, 80, 100, 0, 20, 0, 0}));
}

// A machine in miniature: "machine" stands for the root file system, with
// two more volumes mounted in it.
TEST_F(DirectoryImportTest, AWholeVolumeIsAskedAboutAndNeverLeftForAnother) {
    MakePicture(QStringLiteral("machine/a.png"));
    MakePicture(QStringLiteral("machine/home/h.png"));
    MakePicture(QStringLiteral("machine/proc/p.png"));
    MakePicture(QStringLiteral("machine/media/usb/u.png"));
    MakePicture(QStringLiteral("machine/media/usb/sub/s.png"));
    // Nothing is really mounted: these paths are handed to the host's volumes in each row, which
    // then treat them as roots of volumes.
    const QStringList mountPoints{PicturePath(QStringLiteral("machine")),
                                  PicturePath(QStringLiteral("machine/proc")),
                                  PicturePath(QStringLiteral("machine/media/usb"))};
    // An empty `asked` means that no question is expected; otherwise it holds the answer given to
    // it.
    struct Case {
        const char* dropped;
        std::optional<MessageAnswer> asked;
        QStringList contents;
    };
    // When the volume that stands for the root is dropped its folder is called "/", while usb
    // keeps its own name.
    const Case cases[] = {
        {"machine", MessageAnswer::No, {}},
        // The other volumes are not entered; "media", left empty, goes again.
        {"machine", MessageAnswer::Yes, {"/: a.png", "home: h.png"}},
        {"machine/media/usb", MessageAnswer::Yes, {"usb: u.png", "sub: s.png"}},
        // A directory that is no volume's root is walked into the volumes
        // mounted below it.
        {"machine/media", std::nullopt, {"usb: u.png", "sub: s.png"}},
        {"machine/home", std::nullopt, {"home: h.png"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.dropped);
        // A new home per row keeps the folders of one row out of the next. The pictures are made
        // once above and shared.
        ImportHome fixture;
        fixture.host.volumes.mountPoints = mountPoints;
        if (row.asked) {
            fixture.t.prompter.ExpectMessage(WholeVolumeQuestion(), *row.asked);
        }
        fixture.Drop({PicturePath(QString::fromLatin1(row.dropped))});
        EXPECT_EQ(fixture.Contents(), row.contents);
        LoadLibrary(fixture.program());
        EXPECT_EQ(fixture.Contents(), row.contents) << "the library file";
    }
}

// Asks the real system rather than the miniature one, so it needs a mounted /proc.
TEST(SystemVolumes, TheRootIsAVolumeAndProcAFileSystemOfItsOwn) {
    const SystemVolumes volumes;
    EXPECT_EQ(volumes.SystemRoot(), QStringLiteral("/"));
    EXPECT_TRUE(volumes.IsVolumeRoot(QStringLiteral("/")));
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const QString inside = own.filePath(QStringLiteral("inside"));
    ASSERT_TRUE(QDir().mkpath(inside));
    EXPECT_FALSE(volumes.IsVolumeRoot(inside));
    // Checked first because two empty optionals compare equal, and the next line would then pass
    // without any device having been found.
    ASSERT_TRUE(volumes.DeviceOf(inside).has_value());
    EXPECT_EQ(volumes.DeviceOf(inside), volumes.DeviceOf(own.path()));
    EXPECT_NE(volumes.DeviceOf(QStringLiteral("/proc")), volumes.DeviceOf(QStringLiteral("/")))
        << "the kernel's /proc is a file system of its own";
    EXPECT_FALSE(volumes.DeviceOf(own.filePath(QStringLiteral("missing"))).has_value());
}

TEST_F(DirectoryImportTest, WorkersAndOneThreadMakeTheSameLibraryThumbnailsAndMessages) {
    // Makes 40 pictures from 40x30 to 850x480 pixels. The work per picture differs widely, which
    // gives workers the chance to finish in another order than they started.
    for (int d = 0; d < 4; ++d) {
        for (int i = 0; i < 10; ++i) {
            MakePicture(QStringLiteral("set/d%1/d%1p%2.png").arg(d).arg(i),
                        {40 + i * 90, 30 + d * 150}, QColor::fromHsv(d * 60 + i * 5, 200, 200));
        }
    }
    // The same name twice, two names with one thumbnail file, a name the
    // file cannot keep, a file that is no picture.
    MakePicture(QStringLiteral("set/d3/d0p1.png"), {16, 16}, Qt::black);
    // The thumbnail's name is taken up to the first dot, so this and twin.b.png both go to
    // twin.wdt. The walk reaches set before d2, so the blue one comes later and has to win, also
    // when workers make them.
    MakePicture(QStringLiteral("set/twin.a.png"), {20, 20}, Qt::green);
    MakePicture(QStringLiteral("set/d2/twin.b.png"), {20, 20}, Qt::blue);
    MakePicture(QStringLiteral("set/d1/odd\tname.png"));
    TextFile(QStringLiteral("set/d0/notes.png"));

    struct Run {
        QByteArray library;
        QMap<QString, QByteArray> thumbnails;
        QVector<Message> messages;
        QStringList images;
    };
    // Imports the same tree into a fresh home and collects the results. With `cancelAt` 0 the
    // import runs to its end, as the 41 thumbnails below confirm.
    const auto run = [&](bool pooled, int cancelAt) {
        ImportHome fixture;
        fixture.t.prompter.ExpectMessage(
            UnkeepableMessage(QStringLiteral("The picture %1 has not been added to the database")
                                  .arg(PicturePath(QStringLiteral("set/d1/odd?name.png")))));
        // The place of the cancel is a number of pump calls and not a time. The comparison
        // therefore needs both ways of importing to call the pump at the same points of the work.
        fixture.t.pump.onCall = [&](int call) {
            if (call == cancelAt) {
                fixture.program().flags().CancelRequested = true;
            }
        };
        fixture.Drop({PicturePath(QStringLiteral("set"))}, pooled);
        Run result{
            fixture.t.ReadHomeFile(QStringLiteral("Folders.wal")), {}, {}, fixture.images.paths};
        for (const QString& name : fixture.ThumbnailFiles()) {
            result.thumbnails[name] = fixture.ThumbnailBytes(name);
        }
        for (QString& path : result.images) {
            path = FileNamePart(path);
        }
        result.messages = fixture.t.prompter.Messages();
        return result;
    };
    for (const int cancelAt : {0, 40}) {
        SCOPED_TRACE(cancelAt);
        const Run one = run(false, cancelAt);
        const Run pooled = run(true, cancelAt);
        EXPECT_EQ(pooled.library, one.library);
        EXPECT_EQ(pooled.thumbnails, one.thumbnails);
        EXPECT_EQ(pooled.messages, one.messages);
        EXPECT_EQ(pooled.images, one.images);
        if (cancelAt == 0) {
            // Four directories of ten give 40. The second d0p1.png shares a thumbnail file with
            // the first, and the name with a tab and the text file add none.
            EXPECT_EQ(one.thumbnails.size(), 41) << "40 names and twin.wdt";
            // The later of the two names sharing a thumbnail file is shown.
            EXPECT_EQ(
                QImage::fromData(one.thumbnails.value(QStringLiteral("twin.wdt"))).pixelColor(5, 5),
                QColor(Qt::blue));
        } else {
            // Shows that the cancel at call 40 did cut the work short; otherwise this round would
            // repeat the first.
            EXPECT_LT(one.thumbnails.size(), 41);
        }
    }
}

} // namespace
} // namespace murivista::test
