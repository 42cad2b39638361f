/*
 * Checks the PNG copies written beside a bitmap, against real files. The fixture gives each test
 * its own directory with one 10 x 6 bitmap, and the tests judge Write by the paths it returns, the
 * pixels read back and the files left behind. The name a copy gets depends on what was written
 * before it, so the order of the Write calls matters throughout. The last test makes a save fail
 * at two different steps and then repeats it.
 */
#include "platform/desktop/WallpaperCopy.h"
#include "DesktopTestSupport.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// An unreadable file gives the same empty bytes as an empty one, so callers first make sure that
// the path is real.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WallpaperCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        bitmap = WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), PatternImage(10, 6));
    }
    QTemporaryDir home;
    QString bitmap;
};

TEST_F(WallpaperCopyTest, CopiesAlternateBesideTheBitmapAndHoldItsPixels) {
    WallpaperCopy copy;
    const QString first = copy.Write(bitmap);
    const QString second = copy.Write(bitmap);
    // The third write takes the first name again, so the directory ends with three files: the
    // bitmap and two copies.
    const QString third = copy.Write(bitmap);
    EXPECT_NE(first, second);
    EXPECT_EQ(first, third);
    for (const QString& path : {first, second}) {
        EXPECT_EQ(QFileInfo(path).dir(), QDir(home.path()));
        // QImage's comparison takes the format into account, hence the conversion to what the copy
        // is read back as.
        EXPECT_EQ(QImage(path, "PNG"), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
    }
    // Written through a temporary that is gone again.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(WallpaperCopyTest, EachMonitorsCopiesAlternateUnderNamesOfTheirOwn) {
    WallpaperCopy copy;
    const QVector<QImage> pictures{PatternImage(30, 20), PatternImage(20, 30), PatternImage(8, 8)};
    // One name part for each picture, in the same order. Two rounds of three pictures and the
    // bitmap make the seven files counted below.
    const QStringList parts = WallpaperCopy::NumberedParts(QStringLiteral("monitor"), 3);
    const QStringList first = copy.Write(bitmap, pictures, parts);
    const QStringList second = copy.Write(bitmap, pictures, parts);
    ASSERT_EQ(first.size(), 3);
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(copy.Write(bitmap, pictures, parts), first);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QImage(first[i], "PNG"), pictures[i]);
        EXPECT_EQ(QImage(second[i], "PNG"), pictures[i]);
        EXPECT_NE(first[i], second[i]);
    }
    // Two copies a monitor, however many changes; none when a picture is missing.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 7);
    // One null picture empties the whole list, even though the first could be written.
    EXPECT_TRUE(copy.Write(bitmap, {pictures[0], QImage()}, parts).isEmpty());
}

TEST_F(WallpaperCopyTest, ANewRunDoesNotOverwriteTheCopyShownLast) {
    QString shown;
    {
        WallpaperCopy earlierRun;
        // Two writes leave the second name as the one shown last; below, a single write leaves the
        // first. A run starting from a fixed name would fail one of the two cases.
        earlierRun.Write(bitmap);
        shown = earlierRun.Write(bitmap);
    }
    EXPECT_NE(WallpaperCopy().Write(bitmap), shown);

    QTemporaryDir other;
    const QString onlyOne =
        WriteBitmap(other.filePath(QStringLiteral("murivista.bmp")), PatternImage(3, 3));
    const QString firstEver = WallpaperCopy().Write(onlyOne);
    EXPECT_NE(WallpaperCopy().Write(onlyOne), firstEver);
}

TEST_F(WallpaperCopyTest, NothingToCopyGivesNoPath) {
    WallpaperCopy copy;
    EXPECT_TRUE(copy.Write(home.filePath(QStringLiteral("missing.bmp"))).isEmpty());
    // Here the picture is at hand, but the directory to write into does not exist.
    EXPECT_TRUE(copy.Write(home.filePath(QStringLiteral("gone/murivista.bmp")), PatternImage(2, 2))
                    .isEmpty());
}

// Both copies stay as they were, and the next change tries the failed name
// again rather than the one the desktop shows. Written part way, or not put
// in place at the end.
TEST_F(WallpaperCopyTest, AFailedCopyLeavesBothCopiesWholeAndGivesNoPath) {
    const QImage next = PatternImage(7, 5);
    for (const SaveFault::Step step : {SaveFault::Step::Write, SaveFault::Step::Rename}) {
        QTemporaryDir dir;
        const QString bmp =
            WriteBitmap(dir.filePath(QStringLiteral("murivista.bmp")), PatternImage(10, 6));
        WallpaperCopy copy;
        const QString older = copy.Write(bmp, PatternImage(20, 12));
        const QString shown = copy.Write(bmp);
        // With empty paths the byte comparisons below would compare nothing with nothing and pass.
        ASSERT_FALSE(older.isEmpty() || shown.isEmpty());
        const QByteArray olderBytes = Contents(older);
        const QByteArray shownBytes = Contents(shown);
        {
            // The fault lasts only for this block, so the same write can succeed afterwards.
            SaveFault fault(step, EIO, 100);
            EXPECT_TRUE(copy.Write(bmp, next).isEmpty()) << int(step);
        }
        EXPECT_EQ(Contents(older), olderBytes) << int(step);
        EXPECT_EQ(Contents(shown), shownBytes) << int(step);
        EXPECT_EQ(SaveTemporariesIn(dir.path()), QStringList()) << int(step);

        // The failed write did not use up its turn: the name is still the older one's.
        EXPECT_EQ(copy.Write(bmp, next), older) << int(step);
        EXPECT_EQ(QImage(older, "PNG"), next.convertToFormat(QImage::Format_RGB32)) << int(step);
    }
}

} // namespace
} // namespace murivista::test
