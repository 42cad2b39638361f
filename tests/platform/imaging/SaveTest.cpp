/*
 * Saves small generated pictures through ImagingControl and checks the resulting files with other
 * programs: ImageMagick, Ghostscript, netpbm converters or Qt. A test hands over a picture with
 * SetPicture or Load, calls Save with path, format code, bit depth, quality factor and a flag for
 * adding a page, then reads the file back through ReadBack or looks at its header bytes.
 * SaveByFormat runs one check over a table of formats; the Save tests cover transparency, exact
 * bitmap sizes, replacement of old files and failures. FixtureDir supplies the directory the files
 * go to.
 */
#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/BitmapFile.h"
#include "platform/imaging/ImagingControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

namespace murivista {
namespace {

using test::FixtureDir;
using test::Near;

// Odd width, so bitmap rows need padding.
QImage Sample() {
    // At 24 bits a row takes 13 * 3 = 39 bytes and is padded to 40; at 8 bits 13 bytes become 16.
    return test::Quadrants(13, 8);
}

// The file as an independent reader decodes it: Qt's own reader,
// ImageMagick to PNG, Ghostscript or a netpbm converter whose portable
// anymap Qt reads.
QImage ReadBack(const QString& path, const QString& tool) {
    if (tool == QLatin1String("qt")) {
        return QImage(path);
    }
    if (tool == QLatin1String("gs")) {
        // At 72 dots per inch one PostScript point becomes one pixel, and the page is cropped to
        // the picture's bounding box, so the size can be compared with the sample's. The pixmap
        // comes back on standard output.
        return QImage::fromData(
            test::RunToolBytes(tool, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-r72",
                                      "-sDEVICE=ppmraw", "-sOutputFile=-", path}));
    }
    // The tool may carry options of its own: "convert -density 96" gives the arguments -density,
    // 96, the input and the PNG. Options come before the input because they govern how it is read,
    // and [0] takes the first image of the file alone.
    if (tool.startsWith(QLatin1String("convert"))) {
        const QString png = path + QStringLiteral(".check.png");
        QStringList arguments = tool.split(' ').mid(1);
        test::RunTool(QStringLiteral("convert"), arguments << path + QStringLiteral("[0]") << png);
        return QImage(png);
    }
    return QImage::fromData(test::RunToolBytes(tool, {path}));
}

// One row of the format table. An empty magickName skips the identify check, and reader is passed
// to ReadBack as its tool, so it may be "qt", "gs", "convert" with options, or a converter that
// takes the path as its one argument.
struct SaveCase {
    qint16 format;
    const char* extension;
    const char* magickName; // identify's name for it; empty when ImageMagick cannot read it
    const char* reader;     // program that decodes it for the check
    // Largest difference accepted by Near: 0 for formats that must give the colours back exactly,
    // 40 for the two that are JPEG compressed.
    int tolerance;
};

class SaveByFormat : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveByFormat, WritesAFileAnIndependentReaderOpensAsThatFormat) {
    const SaveCase& c = GetParam();
    FixtureDir dir;
    ImagingControl control;
    control.SetPicture(Sample());
    const QString path = dir.Path(QStringLiteral("out.") + QLatin1String(c.extension));
    control.Save(path, c.format, 24, 20, false);
    if (*c.magickName != '\0') {
        EXPECT_EQ(test::Identify(path + "[0]", "%m"), QLatin1String(c.magickName));
    }
    const QImage back = ReadBack(path, QLatin1String(c.reader));
    // An assertion, not an expectation: the pixel checks below make no sense on a picture that
    // could not be read.
    ASSERT_FALSE(back.isNull());
    // The 13 by 8 sample covers just a corner of the page, so pixel (2, 6) falls in the picture
    // and (100, 100) outside it. The size and colour checks for other formats cannot hold here,
    // hence the early return.
    if (c.format == format::MacPaint) {
        EXPECT_EQ(back.size(), QSize(576, 720)) << "MacPaint pictures are one fixed page";
        // Dark red and blue quadrants come out black, the page around white.
        EXPECT_EQ(qGray(back.pixel(2, 6)), 0);
        EXPECT_EQ(qGray(back.pixel(100, 100)), 255);
        return;
    }
    ASSERT_EQ(back.size(), Sample().size());
    // The colours come back as black or white here, so a dark and a light quadrant are checked in
    // place of the sample's own colours.
    if (c.format == format::GemImg) {
        EXPECT_EQ(qGray(back.pixel(2, 6)), 0) << "blue is dark";
        EXPECT_EQ(qGray(back.pixel(10, 6)), 255) << "yellow is light";
        return;
    }
    const QImage sample = Sample();
    // One point well inside each quadrant, away from the borders between them, where JPEG
    // compression mixes neighbouring colours.
    for (QPoint p : {QPoint(1, 1), QPoint(11, 1), QPoint(1, 6), QPoint(11, 6)}) {
        EXPECT_TRUE(Near(back.pixelColor(p), sample.pixelColor(p), c.tolerance))
            << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    NewImageFormats, SaveByFormat,
    ::testing::Values(SaveCase{format::Pcx, "pcx", "PCX", "pcxtoppm", 0},
                      SaveCase{format::Tiff, "tif", "TIFF", "convert", 0},
                      SaveCase{format::Jtif, "jtif", "TIFF", "convert", 40},
                      SaveCase{format::Tga, "tga", "TGA", "qt", 0},
                      SaveCase{format::Bmp, "bmp", "BMP3", "bmptopnm", 0},
                      SaveCase{format::Jfif, "jpg", "JPEG", "jpegtopnm", 40},
                      SaveCase{format::Wmf, "wmf", "WMF", "convert -density 96", 0},
                      SaveCase{format::SunRaster, "ras", "SUN", "rasttopnm", 0},
                      SaveCase{format::Pict, "pct", "PICT", "convert", 0},
                      SaveCase{format::Png, "png", "PNG", "pngtopnm", 0},
                      SaveCase{format::Psd, "psd", "PSD", "convert", 0},
                      SaveCase{format::Eps, "eps", "", "gs", 0},
                      SaveCase{format::MacPaint, "mac", "", "macptopbm", 0},
                      SaveCase{format::GemImg, "img", "", "gemtopnm", 0}),
    [](const ::testing::TestParamInfo<SaveCase>& info) {
        // The extension becomes part of the test's name, so a new row needs one that is unique in
        // the table and made of letters and digits.
        return std::string(info.param.extension);
    });

quint32 Be32At(const QByteArray& bytes, int at) {
    // Reads through memory at any alignment; the caller must see to it that four bytes are there
    // from `at` on.
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// A picture with transparency saved at 24 bits holds three 8-bit channels
// in every format that can, the transparency flattened onto white.
TEST(Save, TranslucentPicturesAreWrittenAtTwentyFourBits) {
    FixtureDir dir;
    QImage translucent(13, 8, QImage::Format_ARGB32);
    // Alpha 128 over white leaves 255 - 128 = 127 of the white in red and green, while blue stays
    // 255. That is the (127, 127, 255) expected below.
    translucent.fill(QColor(0, 0, 255, 128));
    ImagingControl control;
    control.SetPicture(translucent);
    const struct {
        qint16 format;
        const char* extension;
    } cases[] = {{format::Png, "png"},  {format::Tiff, "tif"},      {format::Psd, "psd"},
                 {format::Pcx, "pcx"},  {format::Tga, "tga"},       {format::Pict, "pct"},
                 {format::Bmp, "bmp"},  {format::SunRaster, "ras"}, {format::Jfif, "jpg"},
                 {format::Jtif, "jtif"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        const QString path = dir.Path(QStringLiteral("clear.") + QLatin1String(c.extension));
        control.Save(path, c.format, 24, 20, false);
        if (c.format == format::SunRaster) {
            // ImageMagick's 16-bit build reports any Sun raster at 16 bits;
            // the header's depth says what the file holds.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The header begins with magic number, width, height and depth, four bytes each, so
            // the depth is the last word of the first 16 bytes.
            EXPECT_EQ(Be32At(file.read(16), 12), 24u);
        } else {
            // "srgb" without an "a" after it shows that no alpha channel was written; the 8 is the
            // depth of a channel.
            EXPECT_EQ(test::Identify(path + "[0]", "%[channels] %z"), QLatin1String("srgb 8"));
        }
        // The picture has one colour throughout, so any pixel would do. The tolerance of 12 leaves
        // room for the JPEG-compressed formats in the list.
        const QColor back = ReadBack(path, "convert").pixelColor(6, 4);
        EXPECT_TRUE(Near(back, QColor(127, 127, 255), 12)) << back.name().toStdString();
    }
}

TEST(Save, JtifIsJpegCompressedTiff) {
    FixtureDir dir;
    ImagingControl control;
    control.SetPicture(Sample());
    const QString path = dir.Path("out.jtif");
    control.Save(path, format::Jtif, 24, 20, false);
    // The container is identified as TIFF in the format table above; here the compression inside
    // it is asked for.
    EXPECT_EQ(test::Identify(path, "%C"), QLatin1String("JPEG"));
    // InfoFormat reports on the file last given to GetFileInfo, so this call has to come first. It
    // must tell this format from plain TIFF.
    control.GetFileInfo(path, 1);
    EXPECT_EQ(control.InfoFormat(), format::Jtif);
}

quint16 Le16At(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

TEST(Save, WindowsBitmapAtTwentyFourAndEightBits) {
    FixtureDir dir;
    ImagingControl control;
    control.SetPicture(Sample());
    for (int bits : {24, 8}) {
        SCOPED_TRACE(bits);
        const QString path = dir.Path(QStringLiteral("out%1.bmp").arg(bits));
        control.Save(path, format::Bmp, bits, -1, false);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The bit count stands 14 bytes into the info header, which follows the 14-byte file
        // header: offset 28.
        EXPECT_EQ(Le16At(bytes, 28), bits);
        // Rows are rounded up to whole 32-bit words. At 24 bits (312 + 31) / 32 = 10 words make 40
        // bytes; at 8 bits (104 + 31) / 32 = 4 words make 16.
        const int rowBytes = ((13 * bits + 31) / 32) * 4;
        const int paletteBytes = bits == 8 ? 4 * 4 : 0; // four colours
        // With 8 rows this gives 374 bytes at 24 bits and 198 at 8 bits, so a full 256-colour
        // palette in place of the four used entries would fail the test.
        EXPECT_EQ(bytes.size(), 14 + 40 + paletteBytes + rowBytes * 8);
        EXPECT_EQ(test::Identify(path, "%m"), QLatin1String("BMP3"));
        const QImage back = ReadBack(path, "bmptopnm");
        EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::red)) << "four colours fit the palette exactly";
        EXPECT_EQ(back.pixelColor(11, 6), QColor(Qt::yellow));
    }
}

// The 24-bit bitmap is written a band of rows at a time straight from the
// picture's own pixels; the bytes must be those of the whole-file encoder,
// which an independent reader checks above, whatever the picture's layout.
TEST(Save, TwentyFourBitBitmapsWrittenInBandsMatchTheWholeFileEncoder) {
    FixtureDir dir;
    QImage translucent(21, 9, QImage::Format_ARGB32);
    translucent.fill(QColor(250, 20, 90, 100));
    // A row of 301 pixels takes 903 bytes, padded to 904, so the pixel data comes to 904 * 1500 =
    // 1,356,000 bytes.
    const QImage tall = test::Quadrants(301, 1500).convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* what;
        QImage picture;
    } cases[] = {
        {"32-bit, odd width", Sample().convertToFormat(QImage::Format_RGB32)},
        {"RGB888", Sample().convertToFormat(QImage::Format_RGB888)},
        {"with transparency", translucent},
        {"palette", Sample().convertToFormat(QImage::Format_Indexed8)},
        {"grey", Sample().convertToFormat(QImage::Format_Grayscale8)},
        {"many bands", tall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.Path(QStringLiteral("band.bmp"));
        ImagingControl control;
        control.SetPicture(c.picture);
        control.Save(path, format::Bmp, 24, -1, false);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared byte for byte, header and row padding included. The encoder gets the picture in
        // its original layout, so both ways must convert it alike.
        EXPECT_EQ(file.readAll(), WindowsBitmapFile(c.picture, 24));
    }
}

TEST(Save, ManyColoursAtEightBitsStillMakeAPaletteBitmap) {
    FixtureDir dir;
    // The gradient runs from top to bottom, so row 20 of 40 lies about halfway between red and
    // blue, near (128, 0, 128).
    const QString gradient = dir.Convert("g.png", {"-size", "300x40", "gradient:red-blue"});
    ImagingControl control;
    control.Load(gradient, 0, 1, 1);
    const QString path = dir.Path("g.bmp");
    control.Save(path, format::Bmp, 8, -1, false);
    EXPECT_EQ(test::Identify(path, "%m %w %h %[type]"), QLatin1String("BMP3 300 40 Palette"));
    const QImage back = ReadBack(path, "bmptopnm");
    EXPECT_TRUE(Near(back.pixelColor(150, 20), QColor(128, 0, 128), 40));
}

TEST(Save, FormatsThatCannotBeWrittenFailAndLeaveNoFile) {
    FixtureDir dir;
    ImagingControl control;
    control.SetPicture(Sample());
    for (qint16 code :
         {format::LeadCmp, format::MsPaint, format::Wpg, format::FlashPix, qint16(999)}) {
        SCOPED_TRACE(code);
        const QString path = dir.Path(QStringLiteral("out%1").arg(code));
        try {
            control.Save(path, code, 24, 20, false);
            // FAIL leaves the test at once, so the codes after this one are not tried. The same
            // holds for the other try blocks below.
            FAIL() << "claimed to write it";
        } catch (const ImagingError& error) {
            EXPECT_EQ(error.Code(), kErrorFormatNotWritable);
            EXPECT_FALSE(error.Message().isEmpty());
        }
        // Each code has a path of its own, so a file found here can come from this attempt alone.
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST(Save, ReplacesAtomicallyAndReportsWriteFailures) {
    FixtureDir dir;
    const QString path = dir.WriteBytes("wall.bmp", "old contents");
    ImagingControl control;
    control.SetPicture(Sample());
    control.Save(path, format::Bmp, 24, -1, false);
    EXPECT_EQ(test::Identify(path, "%m %w %h"), QLatin1String("BMP3 13 8"));
    // The listing is exact: a leftover file under any other name would show up beside wall.bmp.
    EXPECT_EQ(QDir(dir.Path(".")).entryList(QDir::Files), QStringList{"wall.bmp"})
        << "no temporary file left behind";

    try {
        control.Save(dir.Path("missing/dir/x.bmp"), format::Bmp, 24, -1, false);
        FAIL() << "wrote into a missing directory";
    } catch (const ImagingError& error) {
        EXPECT_EQ(error.Code(), kErrorWriteFailed);
    }
    try {
        // The last argument asks for the picture to be added as a further page, which is refused
        // as a bad argument for a bitmap.
        control.Save(path, format::Bmp, 24, -1, true);
        FAIL() << "added a page";
    } catch (const ImagingError& error) {
        EXPECT_EQ(error.Code(), kErrorBadArgument);
    }
}

TEST(Save, QualityFactorTradesSizeForFidelity) {
    FixtureDir dir;
    const QString photo = dir.Convert("p.png", {"-size", "64x64", "plasma:fractal"});
    ImagingControl control;
    control.Load(photo, 0, 1, 1);
    // A lower factor means finer quality: 2 must give more than twice the file size of 200. The
    // plasma picture has enough varied detail for the difference to show.
    control.Save(dir.Path("fine.jpg"), format::Jfif, 24, 2, false);
    control.Save(dir.Path("coarse.jpg"), format::Jfif, 24, 200, false);
    EXPECT_GT(QFileInfo(dir.Path("fine.jpg")).size(), 2 * QFileInfo(dir.Path("coarse.jpg")).size());
}

} // namespace
} // namespace murivista
