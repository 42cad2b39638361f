/*
 * Pictures are written into a test home, registered in folder 1 of its library, and passed by slot
 * to MakeThumbnail, whose .wdt file is then read back from disk and checked as a bitmap. The tests
 * share that path through the fixture: AddPicture or AddPath gives the slot, and ThumbnailBytes
 * fetches the result. A thumbnail directory is made before MakeThumbnail is called. The last two
 * tests leave the library alone and check where the fixed pictures are found, in the home or among
 * the shipped ones.
 */
#include "render/ThumbnailCache.h"
#include "imaging/ImagingTestSupport.h"
#include "library/ThumbnailPaths.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace murivista {
namespace {

using test::TestProgram;

// Google Test builds a new fixture for each test, so the library starts without the "Holidays"
// folder and slots do not carry over from one test to the next.
class ThumbnailCacheTest : public ::testing::Test {
protected:
    // Runs after the members below are constructed and before the test body, which does the image
    // work.
    void SetUp() override { test::EnsureGuiApplication(); }

    // Puts a picture file of the home's "pictures" directory into folder 1.
    qint16 AddPicture(const QString& name, const QImage& image, const char* qtFormat) {
        const QString path = home.HomeFile(QStringLiteral("pictures/") + name);
        // QImage::save does not create directories. mkpath succeeds when the directory is already
        // there, so repeated calls do no harm.
        QDir().mkpath(home.HomeFile(QStringLiteral("pictures")));
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(image.save(path, qtFormat));
        return AddPath(path);
    }
    // Registers a file that is already on disk, which may be one an outside tool wrote or one that
    // is no picture at all.
    qint16 AddPath(const QString& path) {
        Library& library = home.program().library();
        // Only the first call adds the folder; later pictures in the same test join it.
        if (library.FolderCount() == 0) {
            library.AppendFolder(QStringLiteral("Holidays"));
        }
        // Folders and pictures count from 1: with two pictures present, the new one is numbered 3.
        // The returned slot is what MakeThumbnail and Pictures[] take.
        return library.AppendPicture(
            1, Picture::FromPath(path, library.FolderAt(1).PictureCount() + 1));
    }
    // A file that cannot be opened gives an empty array, which lets a test use this to check that
    // no thumbnail was written.
    QByteArray ThumbnailBytes(const QString& thumbFile) {
        QFile file(ThumbnailFilePath(home.program().Home(), thumbFile));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestProgram home;
    ImagingControl picture2;
};

TEST_F(ThumbnailCacheTest, WideJpegBecomesA32x32TwentyFourBitBitmapSqueezed) {
    MakeThumbnailDir(home.program().Home());
    // A 4:1 picture: filling 32x32 shrinks it 12.5 times across but only 3.125 times down.
    const qint16 slot = AddPicture("beach.jpg", test::Quadrants(400, 100), "JPEG");
    MakeThumbnail(home.program(), picture2, 1, slot);

    const QByteArray bytes = ThumbnailBytes(QStringLiteral("beach.wdt"));
    // Fatal, because the header reads below need the bytes to be there.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("BM")) << "a Windows bitmap despite the .wdt name";
    // A Windows bitmap header holds the width at byte 18, the height at 22 and the bits per pixel
    // at 28, all little-endian.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 18), 32);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 22), 32);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
    const QString path = ThumbnailFilePath(home.program().Home(), QStringLiteral("beach.wdt"));
    // The "bmp:" prefix names the format for ImageMagick, which cannot tell it from the .wdt
    // suffix.
    EXPECT_EQ(test::Identify(QStringLiteral("bmp:") + path, "%m %w %h"),
              QLatin1String("BMP3 32 32"));

    // Distorted, not letterboxed: each corner still shows its quadrant.
    const QImage thumb = QImage::fromData(bytes, "BMP");
    // Kept in proportion, the picture would be 32x8 and row 1 would be border. The wide tolerance
    // allows for JPEG loss and blending.
    EXPECT_TRUE(test::Near(thumb.pixelColor(1, 1), Qt::red, 60));
    EXPECT_TRUE(test::Near(thumb.pixelColor(30, 1), Qt::green, 60));
    EXPECT_TRUE(test::Near(thumb.pixelColor(1, 30), Qt::blue, 60));
    EXPECT_TRUE(test::Near(thumb.pixelColor(30, 30), Qt::yellow, 60));
    // The result stays in the control.
    EXPECT_EQ(picture2.BitmapWidth(), 32);
    EXPECT_EQ(picture2.BitmapHeight(), 32);
}

TEST_F(ThumbnailCacheTest, GifGoesThroughThePictureLoaderAndOthersThroughTheControl) {
    MakeThumbnailDir(home.program().Home());
    const QString leafPath = home.HomeFile(QStringLiteral("leaf.gif"));
    // Qt has no GIF writer, so ImageMagick makes this file.
    test::RunTool(QStringLiteral("convert"), {"-size", "60x20", "xc:lime", leafPath});
    const qint16 gif = AddPath(leafPath);
    const qint16 png = AddPicture("sky.png", test::Quadrants(10, 50), "PNG");
    MakeThumbnail(home.program(), picture2, 1, gif);
    // Checked before the next call, which puts another picture into the same control.
    EXPECT_GE(picture2.BitmapBits(), 24) << "the loader's full-colour picture, not 8-bit pages";
    MakeThumbnail(home.program(), picture2, 1, png);
    const QImage leaf = QImage::fromData(ThumbnailBytes("leaf.wdt"), "BMP");
    const QImage sky = QImage::fromData(ThumbnailBytes("sky.wdt"), "BMP");
    ASSERT_EQ(leaf.size(), QSize(32, 32));
    ASSERT_EQ(sky.size(), QSize(32, 32));
    // Lossless sources and points away from colour edges permit a much tighter tolerance than the
    // JPEG test.
    EXPECT_TRUE(test::Near(leaf.pixelColor(16, 16), Qt::green, 8));
    EXPECT_TRUE(test::Near(sky.pixelColor(30, 30), Qt::yellow, 8));
}

// The page the file information reports is the first, whatever frame the
// picture uses; a GIF's first frame comes from the picture loader.
TEST_F(ThumbnailCacheTest, ThumbnailShowsTheFirstFrameWhateverThePicturesFrame) {
    MakeThumbnailDir(home.program().Home());
    for (const char* name : {"anim.gif", "pages.tif"}) {
        SCOPED_TRACE(name);
        const QString path = home.HomeFile(QStringLiteral("pictures/") + name);
        QDir().mkpath(home.HomeFile(QStringLiteral("pictures")));
        // Both colours go into one file, as frame 1 (red) and frame 2 (blue).
        test::RunTool(QStringLiteral("convert"),
                      {"-size", "20x20", "xc:red", "-size", "20x20", "xc:blue", path});
        const qint16 slot = AddPath(path);
        // Selects the blue frame, so a thumbnail that followed the picture's setting would fail
        // the colour check.
        home.program().library().FolderAt(1).Pictures[slot].Frame = 2;
        MakeThumbnail(home.program(), picture2, 1, slot);
        const QImage thumbnail = QImage::fromData(
            ThumbnailBytes(home.program().library().FolderAt(1).Pictures[slot].ThumbFile), "BMP");
        ASSERT_EQ(thumbnail.size(), QSize(32, 32));
        EXPECT_EQ(thumbnail.pixelColor(16, 16), QColor(Qt::red));
    }
}

TEST_F(ThumbnailCacheTest, WritesIntoTheDirectoryWhateverItsLetterCase) {
    // Made by hand with a capital T, in place of MakeThumbnailDir.
    QDir().mkpath(home.HomeFile(QStringLiteral("Thumbnails")));
    const qint16 slot = AddPicture("Dune.Sunset.png", test::Quadrants(8, 8), "PNG");
    MakeThumbnail(home.program(), picture2, 1, slot);
    // The thumbnail's name stops at the first dot: "Dune.Sunset.png" gives "Dune.wdt".
    EXPECT_TRUE(QFile::exists(home.HomeFile(QStringLiteral("Thumbnails/Dune.wdt"))));
    // Needs a case-sensitive file system, where this would be a second directory.
    EXPECT_FALSE(QFile::exists(home.HomeFile(QStringLiteral("thumbnails"))));
}

TEST_F(ThumbnailCacheTest, UnreadablePictureRaisesTheErrorAndWritesNothing) {
    MakeThumbnailDir(home.program().Home());
    const qint16 slot =
        AddPath(home.WriteHomeFile(QStringLiteral("pictures/broken.jpg"), "not a picture"));
    try {
        MakeThumbnail(home.program(), picture2, 1, slot);
        // Reached only when nothing was thrown.
        FAIL() << "made a thumbnail of garbage";
    } catch (const ImagingError& error) {
        EXPECT_EQ(error.Code(), kErrorFileUnreadable);
    }
    EXPECT_TRUE(ThumbnailBytes(QStringLiteral("broken.wdt")).isEmpty());
}

TEST_F(ThumbnailCacheTest, ShippedFixedPicturesAreReadableByBothLoaders) {
    for (FixedPicture which :
         {FixedPicture::OpenFolder, FixedPicture::ClosedFolder, FixedPicture::NoThumbnail}) {
        const QString path = FixedPicturePath(home.program().Home(), which);
        SCOPED_TRACE(path.toStdString());
        // A leading colon marks a path in Qt's resources.
        EXPECT_TRUE(path.startsWith(QLatin1Char(':'))) << "none in the home: the shipped one";
        EXPECT_EQ(LoadPicture(path).size(), QSize(32, 32));
        ImagingControl control;
        // The page and depth reported here are what Load is given, the same two steps for each
        // picture.
        const FileInfo& info = control.GetFileInfo(path, 1);
        control.Load(path, info.BitsPerPixel, info.Page, 1);
        EXPECT_EQ(control.BitmapWidth(), 32);
    }
}

TEST_F(ThumbnailCacheTest, ACopyInTheHomeWinsInAnyLetterCase) {
    QImage red(5, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The format is named because ".dat" tells QImage nothing.
    ASSERT_TRUE(red.save(home.HomeFile(QStringLiteral("nif.dat")), "PNG"));
    const QString path = FixedPicturePath(home.program().Home(), FixedPicture::NoThumbnail);
    EXPECT_EQ(path, home.HomeFile(QStringLiteral("nif.dat")));
    // The copy is 5x5 and the shipped picture 32x32, so the size alone shows which was used.
    EXPECT_EQ(FixedPictureImage(home.program().Home(), FixedPicture::NoThumbnail).size(),
              QSize(5, 5));

    // An unreadable copy falls back on the shipped picture.
    home.WriteHomeFile(QStringLiteral("OFS.DAT"), "damaged");
    EXPECT_EQ(FixedPictureImage(home.program().Home(), FixedPicture::OpenFolder).size(),
              QSize(32, 32));
}

} // namespace
} // namespace murivista
