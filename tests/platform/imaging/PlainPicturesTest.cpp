#include "platform/imaging/PlainPictures.h"
#include "ImagingTestSupport.h"
#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/VipsLoader.h"

#include <QFile>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using namespace murivista;
using murivista::test::FixtureDir;
using murivista::test::Noise;

namespace {

QByteArray Head(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.read(64 * 1024);
}

// Every answer of `plain` is libvips' own for `path` opened with `loader`:
// size, depth, the whole page, and each of `sizes` with each of `opaque`.
void ExpectAnswersOfLibvips(const PendingPicture& plain, const QString& path, const char* loader,
                            std::initializer_list<QSize> sizes,
                            std::initializer_list<bool> opaque) {
    // libvips reads a pending file once.
    const auto vips = [&] { return OpenPendingPicture({path, QByteArray(loader), {}}, 1); };
    EXPECT_EQ(plain.Width(), vips()->Width());
    EXPECT_EQ(plain.Height(), vips()->Height());
    EXPECT_EQ(plain.SampleBits(), vips()->SampleBits());
    EXPECT_EQ(plain.Decode(), vips()->Decode());
    for (const QSize size : sizes) {
        for (const bool flat : opaque) {
            EXPECT_EQ(plain.DecodeAtSize(size.width(), size.height(), flat),
                      vips()->DecodeAtSize(size.width(), size.height(), flat))
                << size.width() << " x " << size.height() << (flat ? " opaque" : "");
        }
    }
}

} // namespace

// The plain decoders stand in for libvips' on plain PNGs only if every
// pixel comes out the same: whole, fitted larger and smaller, flattened or
// not; an interlaced one through Qt's. Also once libvips is loaded, whose
// decoder (libpng on zlib) is the slower.
TEST(PlainPictures, PngsGiveThePixelsLibvipsGives) {
    FixtureDir dir;
    std::vector<std::pair<QString, std::unique_ptr<PendingPicture>>> pictures;
    for (const bool alpha : {false, true}) {
        const QString path =
            dir.WriteImage(alpha ? "rgba.png" : "rgb.png", Noise(97, 61, alpha), "PNG");
        pictures.emplace_back(path, OpenPlainPicture(format::Png, path, Head(path)));
        ASSERT_TRUE(pictures.back().second) << path.toStdString();
    }
    const QString interlaced =
        dir.Convert(QStringLiteral("interlaced.png"),
                    {pictures.front().first, QStringLiteral("-interlace"), QStringLiteral("PNG")});
    pictures.emplace_back(interlaced, OpenPlainPicture(format::Png, interlaced, Head(interlaced)));
    ASSERT_TRUE(pictures.back().second);
    // RGB with one colour transparent (a tRNS chunk): RGBA to both.
    const QString keyed = dir.Convert(
        QStringLiteral("keyed.png"),
        {QStringLiteral("-size"), QStringLiteral("40x30"), QStringLiteral("xc:red"),
         QStringLiteral("-fill"), QStringLiteral("blue"), QStringLiteral("-draw"),
         QStringLiteral("rectangle 0,0 10,10"), QStringLiteral("-transparent"),
         QStringLiteral("blue"), QStringLiteral("-define"), QStringLiteral("png:color-type=2"),
         QStringLiteral("-define"), QStringLiteral("png:bit-depth=8")});
    pictures.emplace_back(keyed, OpenPlainPicture(format::Png, keyed, Head(keyed)));
    ASSERT_TRUE(pictures.back().second);
    for (const auto& [path, qt] : pictures) {
        SCOPED_TRACE(path.toStdString());
        ExpectAnswersOfLibvips(*qt, path, "pngload",
                               {QSize(97, 61), QSize(200, 130), QSize(31, 17)}, {false, true});
    }
    ASSERT_TRUE(VipsStarted());
    const QString& first = pictures.front().first;
    EXPECT_TRUE(OpenPlainPicture(format::Png, first, Head(first)));
}

// The same for JPEGs, colour and grey, resized through libjpeg's scaled
// decode down to an eighth and not scaled at all.
TEST(PlainPictures, JpegsGiveThePixelsLibvipsGives) {
    FixtureDir dir;
    const QImage noise = Noise(203, 141, false);
    for (const QString& path :
         {dir.WriteImage("colour.jpg", noise, "JPEG"),
          dir.WriteImage("grey.jpg", noise.convertToFormat(QImage::Format_Grayscale8), "JPEG")}) {
        SCOPED_TRACE(path.toStdString());
        const std::unique_ptr<PendingPicture> plain =
            OpenPlainPicture(format::Jfif, path, Head(path));
        ASSERT_TRUE(plain);
        ExpectAnswersOfLibvips(*plain, path, "jpegload",
                               {QSize(20, 14), QSize(90, 70), QSize(203, 141), QSize(400, 100)},
                               {true});
    }
}

// PNGs whose samples Qt would round otherwise (16 bits), or expand its own
// way (palettes, grey), and JPEGs the scaled decode does not read (CMYK)
// stay with libvips.
TEST(PlainPictures, OtherPngsAndCmykJpegsAreLeftToLibvips) {
    FixtureDir dir;
    const QString png = dir.WriteImage("q.png", test::Quadrants(64, 48), "PNG");
    // Qt writes 16 bits a sample from a 64-bit image, whatever its colours.
    for (const QImage::Format deepFormat : {QImage::Format_RGBX64, QImage::Format_RGBA64}) {
        const QString deep =
            dir.WriteImage("deep.png", test::Quadrants(64, 48).convertToFormat(deepFormat), "PNG");
        const QByteArray head = Head(deep);
        ASSERT_EQ(int(head.at(24)), 16) << "the fixture's bit depth";
        EXPECT_FALSE(OpenPlainPicture(format::Png, deep, head)) << int(head.at(25));
    }
    const QString palette = dir.Convert(QStringLiteral("palette.png"),
                                        {png, QStringLiteral("-type"), QStringLiteral("Palette")});
    EXPECT_FALSE(OpenPlainPicture(format::Png, palette, Head(palette)));
    const QString grey = dir.WriteImage(
        "grey.png", test::Quadrants(64, 48).convertToFormat(QImage::Format_Grayscale8), "PNG");
    EXPECT_FALSE(OpenPlainPicture(format::Png, grey, Head(grey)));
    const QString cmyk = dir.Convert(QStringLiteral("cmyk.jpg"),
                                     {png, QStringLiteral("-colorspace"), QStringLiteral("CMYK")});
    EXPECT_FALSE(OpenPlainPicture(format::Jfif, cmyk, Head(cmyk)));
}
