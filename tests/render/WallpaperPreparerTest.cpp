/*
 * Tests wallpapers made ahead of the change. Prepare has a worker write a bitmap beside the
 * wallpaper, and Take moves it into place only if the order and the picture file still match.
 * KeepForNextStart leaves the bitmap and a note on disk, which a new WallpaperPreparer reads when
 * it is built. ApplyWallpaper is run with and without a preparer to show that the result is the
 * same. Tests that expect a prepared file wait for it to appear before they go on.
 */
#include "render/WallpaperPreparer.h"
#include "engine/ProgramFiles.h"
#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/ImagingControl.h"
#include "render/PicturesToPrepare.h"
#include "render/WallpaperApplier.h"
#include "support/TestProgram.h"
#include "support/Waiting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace murivista::test {
namespace {

Message ErrorChangingWallpaper() {
    return {QStringLiteral("Error changing wallpaper"), QStringLiteral("Murivista"),
            MessageIcon::None, MessageButtons::Ok};
}

// Waits until the worker has written the prepared bitmap.
bool WaitForFile(const QString& path) {
    // Appearance of the file is the only signal used. Callers read its pixels straight afterwards,
    // so the worker has to let the bitmap appear under this name only when it is whole.
    return WaitUntil([&] { return QFileInfo::exists(path); });
}

// Other pixels of the same size written into the file, its time of writing
// then set back, as cp -p or an archive tool leaves it: only the time of the
// file's change tells, which the system keeps coarsely, so it is written
// again until that time has moved on.
qint64 ChangeTime(const QString& path) {
    // Joins seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005. Unlike the time
    // of writing, a program cannot set this time to a value of its choice.
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
}

// The picture must be in an uncompressed format such as BMP, since only there do other pixels of
// the same dimensions give the same file size. The checks at the end stop the test if the size or
// the time of writing differs after all.
void ReplaceKeepingTheTime(const QString& path, QColor colour) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    const auto written = std::filesystem::last_write_time(file);
    // Taken before the first save, as the loop below compares against it.
    const qint64 changed = ChangeTime(path);
    const qint64 size = QFileInfo(path).size();
    QImage image(QImage(path).size(), QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(WaitUntil([&] {
        // The save moves the time of writing, so it is set back after it, in every round. Both
        // steps touch the change time, but within one tick of the file system's clock it can keep
        // its old value, and then the round is repeated.
        const bool saved = image.save(path);
        std::filesystem::last_write_time(file, written);
        return saved && ChangeTime(path) != changed;
    })) << "the change time never moved";
    ASSERT_EQ(QFileInfo(path).size(), size);
    ASSERT_EQ(std::filesystem::last_write_time(file), written);
}

// What the kept bitmap holds now: its size stays, its pixels become blue.
void PaintKeptBitmapBlue(const QString& bitmap) {
    // Opened for reading and writing, which does not cut the file, so its length is kept.
    QFile file(bitmap);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Pixels start after 54 bytes of headers, 14 and 40, and are stored blue, green, red. The
    // bitmaps painted here are 1024 pixels wide, 3072 bytes a row, a multiple of 4, so rows carry
    // no padding and the steps of three stay aligned.
    for (qsizetype i = 54; i + 2 < bytes.size(); i += 3) {
        bytes[i] = char(0xff);
        bytes[i + 1] = 0;
        bytes[i + 2] = 0;
    }
    // Reading left the position at the end; without going back, the bytes would be appended and
    // the file would double.
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Creating a FIFO fails where something already exists, hence the removal. Opening one for plain
// reading waits for a writer, so code that opens it without looking at its kind would hang the
// test.
void MakeFifo(const QString& path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// The members' order matters: the preparer is built from a path that `t` gives, and is destroyed
// before `t`, so the home is still there while it ends.
class WallpaperPreparerTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }

    QString Bitmap() const { return t.HomeFile(files::Wallpaper); }
    // Frame 1 and the screen size at the moment of the call; a test that wants a mismatch changes
    // its own copy.
    WallpaperOrder Order(const QString& path, qint16 style = 3) const {
        return {path, style, 1, t.screen.size};
    }
    // Prepares `order` and waits until it is made.
    void PrepareNow(const WallpaperOrder& order) {
        // A failed ASSERT ends only this helper and not the calling test, which then goes on
        // without a prepared file.
        preparer.Prepare(order);
        ASSERT_TRUE(WaitForFile(preparer.PreparedFile()));
    }

    TestProgram t;
    WallpaperPreparer preparer{t.HomeFile(files::Wallpaper)};
    ImagingControl lead1;
    QTemporaryDir elsewhere; // outside the home
};

TEST_F(WallpaperPreparerTest, UsedOnlyForTheSamePictureFileStyleFrameAndScreen) {
    // A BMP, because the last case needs a file of unchanged size with other pixels.
    const QString red = t.MakePictureFile(QStringLiteral("red.bmp"));
    const QString blue = WritePicture(t, QStringLiteral("blue.png"), QSize(300, 200), Qt::blue);
    // Each function gets the order as it was prepared and changes either one value of it or the
    // file on disk. The result is what Take is asked for, so each refused case has one difference
    // to find.
    const struct {
        const char* what;
        std::function<WallpaperOrder(WallpaperOrder)> atTheChange;
        bool used;
    } cases[] = {
        {"all as prepared", [](WallpaperOrder o) { return o; }, true},
        {"another picture",
         [&](WallpaperOrder o) {
             o.path = blue;
             return o;
         },
         false},
        {"another style",
         [](WallpaperOrder o) {
             o.style = 2;
             return o;
         },
         false},
        {"another frame",
         [](WallpaperOrder o) {
             o.page = 2;
             return o;
         },
         false},
        {"another screen size",
         [](WallpaperOrder o) {
             o.screen = QSize(800, 600);
             return o;
         },
         false},
        {"the file written again",
         [&](WallpaperOrder o) {
             Touch(red);
             return o;
         },
         false},
        {"other pixels of the same size put in place with the time of writing kept",
         [&](WallpaperOrder o) {
             // Path, size and time of writing all still agree here; only the file's change time
             // gives the swap away.
             ReplaceKeepingTheTime(red, Qt::blue);
             return o;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written afresh for each case, since the cases that touch or replace the file leave it
        // changed.
        WritePicture(t, QStringLiteral("red.bmp"), QSize(300, 200), Qt::red);
        PrepareNow(Order(red));
        const std::optional<WallpaperPixels> taken = preparer.Take(c.atTheChange(Order(red)));
        EXPECT_EQ(taken.has_value(), c.used);
        if (taken) {
            EXPECT_EQ(taken->bitmap.size(), QSize(1024, 683));
            // The bitmap is already scaled for the screen, so the ordered style 3 comes back as 0.
            EXPECT_EQ(taken->style, 0);
            EXPECT_EQ(QImage(Bitmap()).pixelColor(500, 300), QColor(Qt::red));
            EXPECT_FALSE(QFileInfo::exists(preparer.PreparedFile())) << "moved into place";
        }
        // Clears what this case left, so the next wait cannot be met by an old prepared file.
        preparer.Discard();
    }
}

// The order stays equal throughout and only the file differs, so the preparer must look at the
// file again at the change. In the second half 200 by 100 must give 1024 by 512; the bitmap
// prepared from the 400 by 300 picture would be 768 high.
TEST_F(WallpaperPreparerTest, PictureReplacedAfterItWasPreparedIsShownAsItIsNow) {
    const QString path = WritePicture(t, QStringLiteral("photo.png"), QSize(400, 300), Qt::red);
    PrepareNow(Order(path));
    // The same size on disk and a new time of writing, or another size.
    WritePicture(t, QStringLiteral("photo.png"), QSize(400, 300), Qt::green);
    Touch(path);
    ApplyWallpaper(t.program(), lead1, path, 3, 1, &preparer);
    EXPECT_EQ(QImage(Bitmap()).pixelColor(500, 300), QColor(Qt::green));

    PrepareNow(Order(path));
    WritePicture(t, QStringLiteral("photo.png"), QSize(200, 100), Qt::blue);
    ApplyWallpaper(t.program(), lead1, path, 3, 1, &preparer);
    EXPECT_EQ(QImage(Bitmap()).size(), QSize(1024, 512));
    EXPECT_EQ(QImage(Bitmap()).pixelColor(500, 250), QColor(Qt::blue));
    EXPECT_EQ(t.desktop.calls.size(), 2);
}

TEST_F(WallpaperPreparerTest, TheWorkerWorksFromItsOwnCopyOfTheOrder) {
    const QString red = WritePicture(t, QStringLiteral("red.png"), QSize(300, 200), Qt::red);
    const QString blue = WritePicture(t, QStringLiteral("blue.png"), QSize(300, 200), Qt::blue);
    WallpaperOrder order = Order(red);
    preparer.Prepare(order);
    // Changed without waiting, possibly before the worker has begun. The prepared file must still
    // be red, and asking for the changed order must not hand out the red bitmap.
    order.path = blue; // the caller's values change while the worker runs
    ASSERT_TRUE(WaitForFile(preparer.PreparedFile()));
    EXPECT_EQ(QImage(preparer.PreparedFile()).pixelColor(10, 10), QColor(Qt::red));
    EXPECT_FALSE(preparer.Take(order).has_value());
}

TEST_F(WallpaperPreparerTest, DiscardLeavesNoFileBehindAndAFailedPictureIsNotPrepared) {
    const QString path = WritePicture(t, QStringLiteral("photo.png"), QSize(40, 30), Qt::red);
    PrepareNow(Order(path));
    preparer.Discard();
    EXPECT_FALSE(QFileInfo::exists(preparer.PreparedFile()));
    EXPECT_FALSE(preparer.Take(Order(path)).has_value());

    const QString broken = t.WriteHomeFile(QStringLiteral("pictures/broken.png"), "not a picture");
    // No wait here, as no file will appear. Take has to come back empty whether or not the worker
    // has finished, and nothing may reach the wallpaper's place.
    preparer.Prepare(Order(broken));
    EXPECT_FALSE(preparer.Take(Order(broken)).has_value());
    EXPECT_FALSE(QFileInfo::exists(Bitmap()));
}

// Ends a run with `order` made ahead, as the tray does on its way out.
void EndRunWithPrepared(const QString& bitmap, const WallpaperOrder& order) {
    // The preparer lives only in this function, so whatever the next run finds has come through
    // the disk.
    WallpaperPreparer lastRun(bitmap);
    lastRun.Prepare(order);
    ASSERT_TRUE(WaitForFile(lastRun.PreparedFile()));
    lastRun.KeepForNextStart();
}

TEST_F(WallpaperPreparerTest, TheNextRunUsesWhatTheLastKeptOnlyWhileItStillMatches) {
    const QString red = WritePicture(t, QStringLiteral("red.png"), QSize(300, 200), Qt::red);
    const QString note = t.HomeFile(QStringLiteral("murivista.next.txt"));
    // The changes happen after one run has ended and before the next preparer is built, because
    // building it already reads the note.
    const struct {
        const char* what;
        std::function<WallpaperOrder(WallpaperOrder)> betweenTheRuns;
        bool used;
    } cases[] = {
        {"nothing changed", [](WallpaperOrder o) { return o; }, true},
        {"another style asked for",
         [](WallpaperOrder o) {
             o.style = 2;
             return o;
         },
         false},
        {"the picture written again",
         [&](WallpaperOrder o) {
             Touch(red);
             return o;
         },
         false},
        {"the kept bitmap deleted",
         [&](WallpaperOrder o) {
             // The fixture's preparer makes nothing in this test. It only supplies the path, which
             // is the same as the other runs' because they are built from the same bitmap path.
             QFile::remove(preparer.PreparedFile());
             return o;
         },
         false},
        {"the kept bitmap damaged",
         [&](WallpaperOrder o) {
             t.WriteHomeFile(QStringLiteral("murivista.next.bmp"), "BM garbage");
             return o;
         },
         false},
        {"other pixels of the same size in the kept bitmap",
         [&](WallpaperOrder o) {
             // The bitmap keeps its length and valid headers, so a check of size or format would
             // accept it; its content has to be compared with what was kept.
             PaintKeptBitmapBlue(preparer.PreparedFile());
             return o;
         },
         false},
        {"the kept bitmap a link to its own copy outside the home",
         [&](WallpaperOrder o) {
             const QString outside = elsewhere.filePath(QStringLiteral("copy.bmp"));
             // QFile::rename does not overwrite, so a copy left in the way would make it fail.
             QFile::remove(outside);
             EXPECT_TRUE(QFile::rename(preparer.PreparedFile(), outside));
             // The link leads to exactly the right pixels, so the refusal rests on its being a
             // link and not on its content. Moved into place, it would make the wallpaper a link
             // out of the home.
             EXPECT_TRUE(QFile::link(outside, preparer.PreparedFile()));
             return o;
         },
         false},
        {"a FIFO in the kept bitmap's place",
         [&](WallpaperOrder o) {
             MakeFifo(preparer.PreparedFile());
             return o;
         },
         false},
        {"a FIFO in the note's place",
         [&](WallpaperOrder o) {
             // The note is read while the preparer is being built, so waiting on the FIFO would
             // hang there, before Take is reached.
             MakeFifo(note);
             return o;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EndRunWithPrepared(Bitmap(), Order(red));
        ASSERT_TRUE(QFileInfo::exists(preparer.PreparedFile())) << "kept past the run";
        ASSERT_TRUE(QFileInfo::exists(note));
        const WallpaperOrder order = c.betweenTheRuns(Order(red));

        WallpaperPreparer nextRun(Bitmap());
        // Building the preparer uses up the note, whether or not the bitmap turns out to match. A
        // later start therefore cannot rely on it again.
        EXPECT_FALSE(QFileInfo::exists(note)) << "read once";
        const std::optional<WallpaperPixels> taken = nextRun.Take(order);
        EXPECT_EQ(taken.has_value(), c.used);
        // Checked in the refused cases too, so that the link case cannot leave its link as the
        // wallpaper.
        EXPECT_FALSE(QFileInfo(Bitmap()).isSymLink());
        if (taken) {
            EXPECT_EQ(taken->bitmap.size(), QSize(1024, 683));
            EXPECT_EQ(taken->bitmap.pixelColor(500, 300), QColor(Qt::red));
            EXPECT_EQ(taken->style, 0);
            EXPECT_EQ(QImage(Bitmap()).pixelColor(500, 300), QColor(Qt::red));
        }
        nextRun.Discard();
        // Removes the wallpaper so that the next case's pixel check cannot pass on this one's
        // file.
        QFile::remove(Bitmap());
    }
}

// A link where the wallpaper goes is replaced by the wallpaper, never
// written through.
TEST_F(WallpaperPreparerTest, ALinkInTheWallpapersPlaceIsReplacedAndItsTargetLeftAlone) {
    const QString red = WritePicture(t, QStringLiteral("red.png"), QSize(300, 200), Qt::red);
    const QString outside = elsewhere.filePath(QStringLiteral("precious.bmp"));
    // Both ways of putting the wallpaper in place are tried, as one writes the bitmap at the
    // change and the other moves a finished file.
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "made ahead" : "made at the change");
        ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(outside));
        // Read back after saving, so the comparison holds for whatever bytes the target has.
        const QByteArray before = [&] {
            QFile file(outside);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        // QFile::link fails if the name is taken, and the first round leaves a wallpaper there.
        // Removing a link does not touch its target.
        QFile::remove(Bitmap());
        ASSERT_TRUE(QFile::link(outside, Bitmap()));
        if (prepared) {
            PrepareNow(Order(red));
        }
        ApplyWallpaper(t.program(), lead1, red, 3, 1, prepared ? &preparer : nullptr);
        EXPECT_FALSE(QFileInfo(Bitmap()).isSymLink());
        EXPECT_EQ(QImage(Bitmap()).pixelColor(500, 300), QColor(Qt::red));
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

TEST_F(WallpaperPreparerTest, NothingIsKeptWhenNothingWasMade) {
    const QString note = t.HomeFile(QStringLiteral("murivista.next.txt"));
    // First with no order given at all, then with one whose picture cannot be read. Neither may
    // leave a note, since the next start would look for a bitmap that was never made.
    preparer.KeepForNextStart();
    EXPECT_FALSE(QFileInfo::exists(note));

    const QString broken = t.WriteHomeFile(QStringLiteral("pictures/broken.png"), "not a picture");
    preparer.Prepare(Order(broken));
    preparer.KeepForNextStart();
    EXPECT_FALSE(QFileInfo::exists(note));
    EXPECT_FALSE(QFileInfo::exists(preparer.PreparedFile()));
}

// Every file of the home with its content, the pictures aside.
QMap<QString, QByteArray> HomeFiles(const TestProgram& t) {
    QMap<QString, QByteArray> files;
    // Hidden files are included, so a temporary file with a leading dot would show up as a
    // difference between two homes.
    QDirIterator it(t.HomePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QStringLiteral("/pictures/"))) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            // Keyed by the path relative to the home, so that two homes in different directories
            // can be compared.
            files.insert(QDir(t.HomePath()).relativeFilePath(path), file.readAll());
        }
    }
    return files;
}

// The messages shown, each home's path written as HOME.
QVector<Message> MessagesAboutHome(const TestProgram& t) {
    // Works on a copy. The messages name full paths, which differ between two homes even when the
    // texts agree.
    QVector<Message> messages = t.prompter.Messages();
    for (Message& message : messages) {
        message.text.replace(t.HomePath(), QStringLiteral("HOME"));
    }
    return messages;
}

// One home changes with the wallpaper made ahead, the other without: what
// the user sees and what is written must not differ.
TEST(WallpaperPreparation, ChangesShowTheSameMessagesAndWriteTheSameFiles) {
    EnsureGuiApplication();
    // Two separate homes that get the same pictures, styles and desktop answers; only `ahead` is
    // given a preparer.
    TestProgram plain, ahead;
    WallpaperPreparer preparer(ahead.HomeFile(files::Wallpaper));
    ImagingControl plainControl, aheadControl;
    struct Change {
        QString name;
        QSize size;
        qint16 style;
        bool readable;
        int desktopAnswer;
    };
    // Covers the styles 0 to 3, the unknown style 5, a refusal by the desktop and an unreadable
    // picture. The rows run in the same two homes, so each change also meets what the earlier ones
    // left.
    const Change changes[] = {
        {QStringLiteral("wide.png"), QSize(640, 300), 3, true, 1},
        {QStringLiteral("tall.jpg"), QSize(300, 640), 2, true, 1},
        {QStringLiteral("tile.png"), QSize(33, 17), 1, true, 1},
        {QStringLiteral("small.png"), QSize(50, 40), 0, true, 0}, // the desktop refuses
        {QStringLiteral("broken.png"), QSize(), 3, false, 1},
        {QStringLiteral("odd.png"), QSize(333, 77), 5, true, 1},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name.toStdString());
        QString paths[2];
        TestProgram* homes[] = {&plain, &ahead};
        for (int i = 0; i < 2; ++i) {
            TestProgram& home = *homes[i];
            if (change.readable) {
                QImage image(change.size, QImage::Format_ARGB32);
                // Partly transparent, so the two ways also have to agree on how alpha becomes an
                // opaque bitmap.
                image.fill(QColor(200, 120, 30, 160));
                paths[i] = home.MakePictureFile(change.name);
                ASSERT_TRUE(image.save(paths[i]));
            } else {
                paths[i] = home.WriteHomeFile(QStringLiteral("pictures/") + change.name, "junk");
            }
            home.desktop.result = change.desktopAnswer;
            // Both homes expect the message, and only its start is given because the reason
            // contains a path of their own.
            if (change.desktopAnswer == 0 || !change.readable) {
                // An unreadable picture's reason follows, naming its path.
                home.prompter.ExpectMessageStartingWith(ErrorChangingWallpaper());
            }
        }
        // These values must equal those given to ApplyWallpaper below; otherwise the prepared
        // bitmap is refused and both homes would take the same way.
        preparer.Prepare({paths[1], change.style, 1, ahead.screen.size});
        // An unreadable picture never yields a prepared file, so waiting for one would only run
        // out.
        if (change.readable) {
            ASSERT_TRUE(WaitForFile(preparer.PreparedFile()));
        }
        ApplyWallpaper(plain.program(), plainControl, paths[0], change.style, 1);
        ApplyWallpaper(ahead.program(), aheadControl, paths[1], change.style, 1, &preparer);
        // The messages and registry writes are not cleared between rounds, so each comparison
        // covers the earlier changes as well.
        EXPECT_EQ(MessagesAboutHome(ahead), MessagesAboutHome(plain));
        EXPECT_EQ(ahead.desktop.writes, plain.desktop.writes);
        // Only the number is compared, as each call holds the path of its own home's bitmap.
        ASSERT_EQ(ahead.desktop.calls.size(), plain.desktop.calls.size());
        // Also catches a prepared bitmap or note left behind in `ahead`, which `plain` would not
        // have.
        EXPECT_EQ(HomeFiles(ahead), HomeFiles(plain));
    }
    // Without this, two empty lists would pass as equal and the comparisons of messages would
    // prove nothing.
    EXPECT_FALSE(plain.prompter.Messages().isEmpty());
}

} // namespace
} // namespace murivista::test
