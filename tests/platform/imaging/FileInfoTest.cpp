/*
 * Checks what the imaging control reports about a file without showing it: format code, size,
 * stored depth, page and page count. The files come from outside tools, from hand-written text or
 * from the control's own Save, so both foreign files and its own output are covered. GetFileInfo
 * reads a file, and the tests compare its result or the Info accessors, which answer for the
 * latest call.
 */
#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/ImagingControl.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace murivista {
namespace {

using test::FixtureDir;

struct InfoCase {
    const char* file;
    QStringList convertArguments; // ImageMagick writes the fixture
    qint16 format;
    // The depth the file stores, not the number of colours in use: the kFourColours picture gives
    // 2 as GIF, 4 as BMP and 8 as PCX.
    qint16 bits;
    qint32 pages = 1;
};

// Every fixture is 20 x 10 pixels.
const QStringList kColour = {"-size", "20x10", "gradient:red-blue", "-depth", "8"};
// The corners of a rectangle are inclusive, so 0,0 to 9,9 paints the left ten columns blue over
// the full height and leaves the right ten red.
const QStringList kTwoColours = {"-size", "20x10", "xc:red",           "-fill",
                                 "blue",  "-draw", "rectangle 0,0 9,9"};
// Lime takes columns 10 to 14 and yellow 15 to 19, which together cover the red half. Blue, lime
// and yellow remain, and these need two bits where kTwoColours needs one.
const QStringList kFourColours =
    kTwoColours + QStringList{"-fill", "lime",   "-draw", "rectangle 10,0 14,9",
                              "-fill", "yellow", "-draw", "rectangle 15,0 19,9"};
// Twenty colours, one per column.
const QStringList kTwentyColours = {"-size",  "10x20", "gradient:red-blue", "-rotate", "90",
                                    "-depth", "8"};

class FileInfoByFormat : public ::testing::TestWithParam<InfoCase> {};

// Runs once for each row of the table below, with a fresh directory and control, so the rows do
// not depend on each other.
TEST_P(FileInfoByFormat, ReportsCodeSizeAndStoredDepth) {
    FixtureDir dir;
    const InfoCase& c = GetParam();
    const QString path = dir.Convert(QString::fromLatin1(c.file), c.convertArguments);
    ImagingControl control;
    const FileInfo& info = control.GetFileInfo(path, 1);
    EXPECT_EQ(info.Format, c.format);
    EXPECT_EQ(info.BitsPerPixel, c.bits);
    EXPECT_EQ(info.Width, 20);
    EXPECT_EQ(info.Height, 10);
    EXPECT_EQ(info.Page, 1);
    EXPECT_EQ(info.PageCount, c.pages);
    // Compared with the size the file system gives, as the length of a compressed file cannot be
    // foretold from its pixels.
    EXPECT_EQ(info.SizeDisk, QFileInfo(path).size());
}

// The ImageMagick options decide how the same picture is stored, and so which code and depth are
// due. The code follows the content and not the name: jpeg.tif is Jtif for its compression,
// colour.tif is Tiff. The twenty colours of palette.bmp are more than 4 bits can number, so it
// needs 8, while sixteen.bmp manages with 4.
INSTANTIATE_TEST_SUITE_P(
    Formats, FileInfoByFormat,
    ::testing::Values(
        InfoCase{"true.pcx", kColour + QStringList{"-type", "TrueColor"}, format::Pcx, 24},
        InfoCase{"palette.pcx", kFourColours + QStringList{"-type", "Palette"}, format::Pcx, 8},
        InfoCase{"two.gif", kTwoColours, format::Gif, 1},
        InfoCase{"four.gif", kFourColours, format::Gif, 2},
        InfoCase{"colour.tif", kColour + QStringList{"-compress", "LZW"}, format::Tiff, 24},
        InfoCase{"bilevel.tif", kTwoColours + QStringList{"-type", "Bilevel", "-depth", "1"},
                 format::Tiff, 1},
        InfoCase{"jpeg.tif", kColour + QStringList{"-compress", "JPEG"}, format::Jtif, 24},
        InfoCase{"colour.tga", kColour, format::Tga, 24},
        InfoCase{"true.bmp",
                 QStringList(kColour) << "-type"
                                      << "TrueColor"
                                      << "-define"
                                      << "bmp:format=bmp3",
                 format::Bmp, 24},
        InfoCase{"palette.bmp", kTwentyColours + QStringList{"-type", "Palette"}, format::Bmp, 8},
        InfoCase{"sixteen.bmp", kFourColours + QStringList{"-type", "Palette"}, format::Bmp, 4},
        InfoCase{"mono.bmp", kTwoColours + QStringList{"-type", "Bilevel"}, format::Bmp, 1},
        InfoCase{"photo.jpg", kColour, format::Jfif, 24},
        InfoCase{"grey.jpg", kColour + QStringList{"-colorspace", "Gray"}, format::Jfif, 8},
        InfoCase{"alpha.png", kColour + QStringList{"-alpha", "on", "-define", "png:color-type=6"},
                 format::Png, 32},
        InfoCase{"grey16.png", kColour + QStringList{"-colorspace", "Gray", "-depth", "16"},
                 format::Png, 16},
        InfoCase{"grey2.png",
                 QStringList{"-size", "20x10", "gradient:", "-colorspace", "Gray", "-depth", "2"},
                 format::Png, 2},
        InfoCase{"icon.ico", kColour, format::Icon, 32},
        // The merged picture and its one layer.
        InfoCase{"layers.psd", kColour, format::Psd, 24, 2},
        InfoCase{"sun.ras", kColour, format::SunRaster, 24},
        InfoCase{"picture.webp", kColour, format::WebP, 24},
        InfoCase{"any.ppm", kColour, format::Pnm, 24}),
    [](const ::testing::TestParamInfo<InfoCase>& info) {
        // gtest takes only letters, digits and underscores in these names, so "two.gif" becomes
        // "two_gif". The names must also be unique, so a new row needs a file name of its own.
        return QString::fromLatin1(info.param.file).replace('.', '_').toStdString();
    });

TEST(FileInfo, PagesOfAnimationsAndDocuments) {
    FixtureDir dir;
    const QString gif = dir.Convert("three.gif", {"-size", "8x6", "xc:red", "xc:lime", "xc:blue"});
    // Every page has a different size, so the size reported further down tells which page was
    // read.
    const QString tiff = dir.Convert("three.tif", {"-size", "8x6", "xc:red", "-size", "12x9",
                                                   "xc:lime", "-size", "4x3", "xc:blue"});
    const QString avi = dir.MakeAvi("clip.avi", 20);
    const QString mp4 = dir.MakeVideo("clip.mp4", 25, QStringLiteral("mpeg4"));
    struct {
        QString path;
        qint16 format;
        qint32 pages;
    } cases[] = {{gif, format::Gif, 3},
                 {tiff, format::Tiff, 3},
                 {avi, format::AviVideo, 20},
                 {mp4, format::OtherVideo, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ImagingControl control;
        // Asking beyond the end reports the last page, which is the count.
        EXPECT_EQ(control.GetFileInfo(c.path, 32000).Page, c.pages);
        EXPECT_EQ(control.InfoFormat(), c.format);
        // Asked on the same control after the request beyond the end, so the page number must
        // follow each call while the count stays the same.
        EXPECT_EQ(control.GetFileInfo(c.path, 2).Page, 2);
        EXPECT_EQ(control.Info().PageCount, c.pages);
    }
    ImagingControl control;
    // Page 2 is 12 x 9, while the first page is 8 x 6 and the last 4 x 3, so neither of those can
    // pass for it.
    control.GetFileInfo(tiff, 2);
    EXPECT_EQ(control.InfoWidth(), 12) << "each page has its own size";
    EXPECT_EQ(control.InfoHeight(), 9);
    // The same control goes on to another file, whose values must replace those of the TIFF page.
    control.GetFileInfo(avi, 1);
    EXPECT_EQ(control.InfoWidth(), 16);
    EXPECT_EQ(control.InfoHeight(), 12);
    EXPECT_EQ(control.InfoBits(), 24);
}

// A round trip: the control writes a picture in each format and must then recognise its own file
// by code and size.
TEST(FileInfo, FilesSavedInEachFormatReportThatFormatAgain) {
    FixtureDir dir;
    const QImage picture = test::Quadrants(20, 10);
    // The sizes are those expected after saving. MacPaint has a fixed page of 576 x 720 pixels, so
    // its file does not keep the 20 x 10 of the picture.
    struct {
        qint16 format;
        const char* file;
        int width, height;
    } cases[] = {{format::Pcx, "a.pcx", 20, 10},    {format::Tiff, "a.tif", 20, 10},
                 {format::Jtif, "a.jtif", 20, 10},  {format::Tga, "a.tga", 20, 10},
                 {format::Bmp, "a.bmp", 20, 10},    {format::Jfif, "a.jpg", 20, 10},
                 {format::Wmf, "a.wmf", 20, 10},    {format::SunRaster, "a.ras", 20, 10},
                 {format::Pict, "a.pct", 20, 10},   {format::Png, "a.png", 20, 10},
                 {format::Psd, "a.psd", 20, 10},    {format::MacPaint, "a.mac", 576, 720},
                 {format::GemImg, "a.img", 20, 10}, {format::WebP, "a.webp", 20, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.Path(QString::fromLatin1(c.file));
        ImagingControl control;
        control.SetPicture(picture);
        // Every format is asked for 24 bits, but the depth is not compared afterwards, as some
        // cannot hold it: MacPaint is black and white.
        control.Save(path, c.format, 24, -1, false);
        control.GetFileInfo(path, 1);
        EXPECT_EQ(control.InfoFormat(), c.format);
        EXPECT_EQ(control.InfoWidth(), c.width);
        EXPECT_EQ(control.InfoHeight(), c.height);
        // The written file must also load, at the width just reported for it.
        control.Load(path, 0, 1, 1);
        EXPECT_EQ(control.BitmapWidth(), c.width);
    }
}

TEST(FileInfo, FormatsOfOurOwnNumbering) {
    FixtureDir dir;
    const QString png = dir.Convert("source.png", kColour);
    struct {
        const char* file;
        qint16 format;
    } cases[] = {{"picture.jxl", format::JpegXl},
                 {"picture.avif", format::Avif},
                 {"picture.jp2", format::Jpeg2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.Path(QString::fromLatin1(c.file));
        // vips picks the format to write from the suffix of the target path, so the file names in
        // the table decide what is made.
        test::RunTool(QStringLiteral("vips"), {"copy", png, path});
        ImagingControl control;
        control.GetFileInfo(path, 1);
        EXPECT_EQ(control.InfoFormat(), c.format);
        EXPECT_EQ(control.InfoWidth(), 20);
        EXPECT_EQ(control.InfoHeight(), 10);
    }
    // An SVG is plain text, so it is written directly. Its width and height carry no unit and
    // count as pixels, which gives 20 x 10 without any scaling.
    const QString svg = dir.WriteBytes(
        "shape.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                     "<rect width='20' height='10' fill='red'/></svg>");
    ImagingControl control;
    control.GetFileInfo(svg, 1);
    EXPECT_EQ(control.InfoFormat(), format::Svg);
    EXPECT_EQ(control.InfoWidth(), 20);
    EXPECT_EQ(control.InfoHeight(), 10);
}

} // namespace
} // namespace murivista
