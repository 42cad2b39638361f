/*
 * Drives ImagingControl as its callers do: a picture enters through Load or SetPicture, Size
 * changes it in place, and the tests read the resulting bitmap back. The expected pixels come from
 * known fixtures, from arithmetic or, for GEM images, from a separate decoder. Refused calls are
 * checked by the code of the ImagingError they throw. Several tests reuse one control, so they
 * also rely on each Load replacing the previous picture.
 */
#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/ImagingControl.h"

#include <QVector>
#include <gtest/gtest.h>

namespace murivista {
namespace {

using test::FixtureDir;
using test::Near;

// The point must lie inside the bitmap: outside it QImage returns an invalid colour, whose
// channels read as 0 and could pass for black.
QColor PixelAt(const ImagingControl& control, int x, int y) {
    return control.Bitmap().pixelColor(x, y);
}

void ExpectQuadrants(const ImagingControl& control, int tolerance) {
    const int w = control.BitmapWidth();
    const int h = control.BitmapHeight();
    // Samples sit one pixel in from each corner, so the bitmap must be at least 4 pixels on each
    // side for them to fall into four different quadrants.
    EXPECT_TRUE(Near(PixelAt(control, 1, 1), Qt::red, tolerance));
    EXPECT_TRUE(Near(PixelAt(control, w - 2, 1), Qt::green, tolerance));
    EXPECT_TRUE(Near(PixelAt(control, 1, h - 2), Qt::blue, tolerance));
    EXPECT_TRUE(Near(PixelAt(control, w - 2, h - 2), Qt::yellow, tolerance));
}

TEST(Load, DecodesEachReaderToTheSamePicture) {
    FixtureDir dir;
    const QString png = dir.WriteImage("q.png", test::Quadrants(40, 20), "PNG");
    struct {
        QString path;
        int tolerance;
    } cases[] = {
        {png, 0},
        {dir.WriteImage("q.bmp", test::Quadrants(40, 20), "BMP"), 0},
        {dir.WriteImage("q.jpg", test::Quadrants(40, 20), "JPEG"), 40},
        {dir.Convert("q.pcx", {png}), 0},
        {dir.Convert("q.tga", {png}), 0},
        {dir.Convert("q.tif", {png}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ImagingControl control;
        // The depth and page that GetFileInfo reports go straight into Load, so this also checks
        // that the two calls agree for each format.
        const FileInfo& info = control.GetFileInfo(c.path, 1);
        control.Load(c.path, info.BitsPerPixel, info.Page, 1);
        EXPECT_EQ(control.BitmapWidth(), 40);
        EXPECT_EQ(control.BitmapHeight(), 20);
        ExpectQuadrants(control, c.tolerance);
    }
}

TEST(Load, ChosenPageOfAnimationsDocumentsAndVideos) {
    FixtureDir dir;
    const QString gif = dir.Convert("three.gif", {"-size", "8x6", "xc:red", "xc:lime", "xc:blue"});
    const QString tiff = dir.Convert("three.tif", {"-size", "8x6", "xc:red", "-size", "12x9",
                                                   "xc:lime", "-size", "4x3", "xc:blue"});
    const QString avi = dir.MakeAvi("clip.avi", 20);
    ImagingControl control;
    control.Load(gif, 0, 2, 1);
    // ImageMagick's lime is Qt::green, (0, 255, 0); ImageMagick's own green is darker.
    EXPECT_TRUE(Near(PixelAt(control, 3, 3), Qt::green, 0));
    control.Load(tiff, 0, 3, 1);
    // The three TIFF pages differ in size, so a width of 4 proves that page 3 was read and that
    // the bitmap takes that page's size.
    EXPECT_EQ(control.BitmapWidth(), 4);
    EXPECT_TRUE(Near(PixelAt(control, 1, 1), Qt::blue, 0));
    for (int frame : {1, 7, 20}) {
        control.Load(avi, 0, frame, 1);
        EXPECT_TRUE(Near(PixelAt(control, 5, 5), test::FrameColour(frame), 2)) << frame;
    }
    // A frame number past the end is not an error: the clip has 20 frames, and asking for 32000
    // shows frame 20.
    control.Load(avi, 0, 32000, 1);
    EXPECT_TRUE(Near(PixelAt(control, 5, 5), test::FrameColour(20), 2)) << "beyond: the last";
}

TEST(Load, AtTheDepthAskedFor) {
    FixtureDir dir;
    QImage gradient(256, 4, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 4; ++y) {
            // Red and green change with every column and blue with every row, which gives 1024
            // different colours. Neither 8 bits nor 1 bit can hold them, so those loads must
            // really reduce the picture.
            gradient.setPixel(x, y, qRgb(x, 255 - x, y * 60));
        }
    }
    const QString png = dir.WriteImage("g.png", gradient, "PNG");
    ImagingControl control;
    control.Load(png, 8, 1, 1);
    EXPECT_EQ(control.BitmapBits(), 8);
    EXPECT_EQ(control.Bitmap().format(), QImage::Format_Indexed8);
    control.Load(png, 1, 1, 1);
    EXPECT_LE(control.Bitmap().colorCount(), 2);
    control.Load(png, 0, 1, 1);
    EXPECT_EQ(control.BitmapBits(), 24) << "0 keeps the file's own depth";
}

TEST(Load, GemImageWithRunsOfEveryKind) {
    FixtureDir dir;
    // 16 x 3, one plane, pattern length 1: line 1 is repeated twice and is a
    // solid black run; line 3 repeats the pattern 0xAA and ends in a bit string.
    const QByteArray file = QByteArray::fromHex("0001 0008 0001 0001 0055 0055 0010 0003"
                                                "0000ff02 82"
                                                "0001aa 8001f0");
    const QString path = dir.WriteBytes("runs.img", file);
    // gemtopnm decodes the same bytes, so the comparison does not rest on this program's own
    // reading of the format.
    const QImage independent = QImage::fromData(test::RunToolBytes("gemtopnm", {path}));
    ImagingControl control;
    control.Load(path, 0, 1, 1);
    // Fatal, because the loop below reads 16 x 3 pixels from both images.
    ASSERT_EQ(control.Bitmap().size(), QSize(16, 3));
    ASSERT_EQ(independent.size(), QSize(16, 3));
    // Grey values are compared in RGB32, so it does not matter which palette or depth either
    // decoder chose.
    const QImage ours = control.Bitmap().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(qGray(ours.pixel(x, y)), qGray(independent.pixel(x, y))) << x << "," << y;
        }
    }
    EXPECT_EQ(qGray(ours.pixel(0, 1)), 0) << "the repeated black line";
    // A set bit is black. 0xAA is 10101010, so pixel 0 of the last line is black and pixel 1
    // white. The pattern fills eight pixels, and the bit string 0xF0 therefore starts at pixel 8
    // with a black one.
    EXPECT_EQ(qGray(ours.pixel(1, 2)), 255);
    EXPECT_EQ(qGray(ours.pixel(8, 2)), 0) << "the bit string";
}

TEST(Load, RefusesSeveralPagesAtOnce) {
    FixtureDir dir;
    const QString png = dir.WriteImage("q.png", test::Quadrants(4, 4), "PNG");
    ImagingControl control;
    try {
        // The last argument is the number of pages; anything but an ImagingError with the bad
        // argument code fails the test.
        control.Load(png, 0, 1, 2);
        FAIL() << "loaded two pages";
    } catch (const ImagingError& error) {
        EXPECT_EQ(error.Code(), kErrorBadArgument);
    }
}

TEST(SetPicture, TakesThePictureAndAnEmptyOneClears) {
    ImagingControl control;
    control.SetPicture(test::Quadrants(10, 6));
    EXPECT_EQ(control.BitmapWidth(), 10);
    ExpectQuadrants(control, 0);
    // A null image is accepted and leaves the control without a bitmap: the width reads 0, while
    // Size throws instead of doing nothing.
    control.SetPicture(QImage());
    EXPECT_FALSE(control.HasBitmap());
    EXPECT_EQ(control.BitmapWidth(), 0);
    try {
        control.Size(5, 5, kSizePlain);
        FAIL() << "resized nothing";
    } catch (const ImagingError& error) {
        EXPECT_EQ(error.Code(), kErrorNoBitmap);
    }
}

// Black and white halves, enlarged four times.
QImage HalvesEnlarged(ImagingControl& control, int flags) {
    // The width grows from 2 to 8 but the height only from 1 to 2.
    control.Size(8, 2, flags);
    EXPECT_EQ(control.BitmapWidth(), 8);
    EXPECT_EQ(control.BitmapHeight(), 2);
    return control.Bitmap().convertToFormat(QImage::Format_RGB32);
}

TEST(Size, PlainKeepsHardEdgesResampleBlends) {
    FixtureDir dir;
    QImage halves(2, 1, QImage::Format_RGB32);
    halves.setPixel(0, 0, qRgb(0, 0, 0));
    halves.setPixel(1, 0, qRgb(255, 255, 255));
    const QString file = dir.WriteImage("halves.png", halves, "PNG");
    // Both ways in must resize alike, whether the picture came from a file or was handed over in
    // memory.
    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "loaded from a file" : "in memory");
        auto fresh = [&](ImagingControl& control) {
            fromFile ? control.Load(file, 0, 1, 1) : control.SetPicture(halves);
        };
        ImagingControl plain;
        fresh(plain);
        const QImage hard = HalvesEnlarged(plain, kSizePlain);
        for (int x = 0; x < 8; ++x) {
            // Each source pixel becomes four equal columns: 0 to 3 black, 4 to 7 white.
            EXPECT_EQ(qRed(hard.pixel(x, 0)), x < 4 ? 0 : 255) << x;
        }
        ImagingControl smooth;
        fresh(smooth);
        const QImage blended = HalvesEnlarged(smooth, kSizeResample);
        // Column 3 is the last one left of the edge. Its centre lies at 3.5 / 4 = 0.875 source
        // pixels, between the source centres 0.5 and 1.5, so a blend must give it a grey.
        const int middle = qRed(blended.pixel(3, 0));
        EXPECT_GT(middle, 10);
        EXPECT_LT(middle, 245);
    }
}

TEST(Size, SqueezesToTheExactSizeWithoutKeepingProportions) {
    FixtureDir dir;
    const QString wide = dir.WriteImage("wide.jpg", test::Quadrants(256, 32), "JPEG");
    for (int flags : {kSizePlain, kSizeResample}) {
        ImagingControl control;
        control.Load(wide, 24, 1, 1);
        // Fractional sizes round to the nearest pixel: 32.4 and 31.6 both become 32, where cutting
        // off would give a height of 31. The width shrinks to an eighth while the height stays.
        control.Size(32.4f, 31.6f, flags);
        EXPECT_EQ(control.BitmapWidth(), 32);
        EXPECT_EQ(control.BitmapHeight(), 32);
        // Every corner keeps its quadrant: no bars above or below.
        ExpectQuadrants(control, 60);
    }
}

TEST(Size, ResamplingAtTheBitmapDepthKeepsEachPngLayoutsColoursOverWhite) {
    FixtureDir dir;
    // Two solid halves, the right one half transparent where the layout has alpha.
    struct {
        const char* name;
        const char* colourType;
        QString left, right;
        // Half transparent colours are expected over white: 77 x 0.502 + 255 x 0.498 is about 166,
        // and in the same way (200, 40, 0) becomes (227, 147, 127).
        QColor expectedLeft, expectedRight;
    } cases[] = {
        {"grey.png", "0", "rgb(77,77,77)", "rgb(200,200,200)", QColor(77, 77, 77),
         QColor(200, 200, 200)},
        {"grey-alpha.png", "4", "rgba(77,77,77,1)", "rgba(77,77,77,0.502)", QColor(77, 77, 77),
         QColor(166, 166, 166)},
        {"rgb.png", "2", "rgb(200,40,0)", "rgb(0,90,250)", QColor(200, 40, 0), QColor(0, 90, 250)},
        {"rgba.png", "6", "rgba(200,40,0,1)", "rgba(200,40,0,0.502)", QColor(200, 40, 0),
         QColor(227, 147, 127)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two squares are joined side by side into 64 x 32. The define forces the PNG colour
        // type, since ImageMagick would otherwise pick a layout by itself.
        const QString png = dir.Convert(
            c.name, {"-size", "32x32", "xc:" + c.left, "-size", "32x32", "xc:" + c.right, "+append",
                     "-define", QStringLiteral("png:color-type=%1").arg(c.colourType)});
        ImagingControl control;
        control.Load(png, 24, 1, 1);
        control.Size(16, 8, kSizeResample);
        ASSERT_EQ(control.Bitmap().size(), QSize(16, 8));
        // At a quarter of the size the seam lies at column 8. Columns 3 and 12 are far enough from
        // it that blending across the seam does not reach them, which permits a tolerance of 1.
        EXPECT_TRUE(Near(PixelAt(control, 3, 4), c.expectedLeft, 1))
            << PixelAt(control, 3, 4).name().toStdString();
        EXPECT_TRUE(Near(PixelAt(control, 12, 4), c.expectedRight, 1))
            << PixelAt(control, 12, 4).name().toStdString();
    }
}

TEST(Progress, LoadAndSaveReportZeroThenHundred) {
    FixtureDir dir;
    const QString png = dir.WriteImage("q.png", test::Quadrants(4, 4), "PNG");
    ImagingControl control;
    QVector<qint16> seen;
    // The lambda runs directly within the emitting call, so the list is complete once Load or Save
    // returns, without an event loop.
    QObject::connect(&control, &ImagingControl::ProgressStatus,
                     [&](qint16 percent) { seen.append(percent); });
    control.Load(png, 0, 1, 1);
    EXPECT_EQ(seen, (QVector<qint16>{0, 100}));
    // Emptied so that the second check sees the reports of Save alone.
    seen.clear();
    control.Save(dir.Path("out.bmp"), format::Bmp, 24, -1, false);
    EXPECT_EQ(seen, (QVector<qint16>{0, 100}));
}

} // namespace
} // namespace murivista
