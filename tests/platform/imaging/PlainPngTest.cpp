#include "platform/imaging/PlainPng.h"
#include "ImagingTestSupport.h"
#include "platform/imaging/WholeScaling.h"

#include <QColorSpace>
#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>
#include <png.h>
#include <vector>
#include <zlib.h>

using namespace murivista;
using murivista::test::FixtureDir;

namespace {

constexpr qint64 kAnyPixels = qint64(1) << 30;

// How a fixture is written by libpng.
struct PngKind {
    const char* name;
    int colourType;
    int filters; // PNG_FILTER_* (one filter for every row) or PNG_ALL_FILTERS
    int depth = 8;
    bool interlaced = false;
    bool transparentColour = false;
};

// Noise, with a flat patch where Paeth's predictor meets its ties.
QImage Fixture(bool alpha) {
    QImage picture = test::Noise(61, 37, alpha);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(5, 4, 20, 12, QColor(40, 200, 90, alpha ? 128 : 255));
    return picture;
}

// The samples of `picture` in the layout of `kind`; the transparent colour
// is the flat patch's.
std::vector<png_byte> Samples(const QImage& picture, const PngKind& kind, int channels) {
    const int bytes = kind.depth / 8;
    std::vector<png_byte> samples;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int all[4] = {qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
            const int grey[2] = {qGray(pixel), qAlpha(pixel)};
            const bool colour = channels >= 3;
            for (int c = 0; c < channels; ++c) {
                const int value = colour ? all[c] : grey[c];
                for (int b = 0; b < bytes; ++b) {
                    samples.push_back(png_byte(b == 0 ? value : (value * 7) & 0xff));
                }
            }
        }
    }
    return samples;
}

int Channels(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGBA:
        return 4;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    default:
        return 1;
    }
}

QByteArray WritePng(const PngKind& kind) {
    const bool alpha = kind.colourType & PNG_COLOR_MASK_ALPHA;
    const QImage picture = Fixture(alpha);
    const int channels = Channels(kind.colourType);
    std::vector<png_byte> samples = Samples(picture, kind, channels);
    QByteArray file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp p, png_bytep data, size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), qsizetype(length));
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), kind.depth,
                 kind.colourType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filters);
    // Many IDAT chunks, as large pictures have.
    png_set_compression_buffer_size(png, 1024);
    if (kind.transparentColour) {
        png_color_16 key{};
        key.red = 40;
        key.green = 200;
        key.blue = 90;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const size_t rowBytes = size_t(picture.width()) * size_t(channels * kind.depth / 8);
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.height(); ++y) {
        rows.push_back(samples.data() + rowBytes * size_t(y));
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Qt's own decode of the same file, in the format DecodePlainPng gives.
QImage DecodedByQt(const QByteArray& file, QImage::Format format) {
    QImage picture = QImage::fromData(file, "PNG").convertToFormat(format);
    picture.setColorSpace(QColorSpace());
    return picture;
}

// The file with the CRC of its first chunk of `type` no longer matching.
QByteArray WithCrcChanged(QByteArray file, const char* type) {
    const qsizetype at = file.indexOf(type);
    const quint32 length = qFromBigEndian<quint32>(file.constData() + at - 4);
    file[at + 4 + length] = char(file[at + 4 + length] ^ 0x01);
    return file;
}

int CountOf(const QByteArray& file, const char* type) {
    return int(file.count(type));
}

// Where the chunk of `type` starts its data, and its length.
std::pair<qsizetype, quint32> ChunkData(const QByteArray& file, qsizetype typeAt) {
    return {typeAt + 4, qFromBigEndian<quint32>(file.constData() + typeAt - 4)};
}

} // namespace

class PlainPngKinds : public testing::TestWithParam<PngKind> {};

// Every filter on its own and libpng's own choice per row, for RGB, RGBA
// and RGB with a transparent colour: the pixels Qt's decoder gives, as
// stored and flattened over white as ScaledSmoothly flattens Qt's.
TEST_P(PlainPngKinds, DecodeAsQtDoes) {
    const PngKind& kind = GetParam();
    const QByteArray file = WritePng(kind);
    ASSERT_GT(CountOf(file, "IDAT"), 1) << "the fixture's pixels in several chunks";
    const std::optional<PlainPngLayout> layout = ReadPlainPngLayout(file);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->size, QSize(61, 37));
    const bool alpha = kind.colourType == PNG_COLOR_TYPE_RGBA || kind.transparentColour;
    EXPECT_EQ(layout->alpha, alpha);
    // From a head that ends inside the first pixel chunk, as large files' do.
    const std::optional<PlainPngLayout> fromHead =
        ReadPlainPngLayout(file.left(ChunkData(file, file.indexOf("IDAT")).first + 20));
    ASSERT_TRUE(fromHead);
    EXPECT_EQ(fromHead->size, layout->size);
    EXPECT_EQ(fromHead->alpha, alpha);
    const std::optional<QImage> decoded = DecodePlainPng(file, kAnyPixels);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->hasAlphaChannel(), alpha);
    EXPECT_EQ(*decoded, DecodedByQt(file, decoded->format()));
    const std::optional<QImage> flat = DecodePlainPng(file, kAnyPixels, PngPixels::OverWhite);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->format(), QImage::Format_RGB32);
    EXPECT_EQ(*flat, ScaledSmoothly(DecodedByQt(file, decoded->format()), 61, 37, true));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, PlainPngKinds,
    testing::Values(PngKind{"RgbNone", PNG_COLOR_TYPE_RGB, PNG_FILTER_NONE},
                    PngKind{"RgbSub", PNG_COLOR_TYPE_RGB, PNG_FILTER_SUB},
                    PngKind{"RgbUp", PNG_COLOR_TYPE_RGB, PNG_FILTER_UP},
                    PngKind{"RgbAverage", PNG_COLOR_TYPE_RGB, PNG_FILTER_AVG},
                    PngKind{"RgbPaeth", PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH},
                    PngKind{"RgbaNone", PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE},
                    PngKind{"RgbaSub", PNG_COLOR_TYPE_RGBA, PNG_FILTER_SUB},
                    PngKind{"RgbaUp", PNG_COLOR_TYPE_RGBA, PNG_FILTER_UP},
                    PngKind{"RgbaAverage", PNG_COLOR_TYPE_RGBA, PNG_FILTER_AVG},
                    PngKind{"RgbaPaeth", PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH},
                    PngKind{"RgbaMixed", PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS},
                    PngKind{"KeyedRgb", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, 8, false, true}),
    [](const testing::TestParamInfo<PngKind>& info) { return std::string(info.param.name); });

// Kinds the decoder leaves to the others: an interlaced picture (whose
// layout it still tells), grey, palettes and 16 bits a sample.
TEST(PlainPng, LeavesOtherKinds) {
    const struct {
        PngKind kind;
        bool layout;
    } cases[] = {
        {{"interlaced", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, 8, true}, true},
        {{"grey", PNG_COLOR_TYPE_GRAY, PNG_ALL_FILTERS}, false},
        {{"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, PNG_ALL_FILTERS}, false},
        {{"16-bit RGB", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, 16}, false},
        {{"16-bit RGBA", PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, 16}, false},
    };
    for (const auto& [kind, layout] : cases) {
        SCOPED_TRACE(kind.name);
        const QByteArray file = WritePng(kind);
        ASSERT_FALSE(QImage::fromData(file, "PNG").isNull()) << "the fixture";
        EXPECT_EQ(ReadPlainPngLayout(file).has_value(), layout);
        EXPECT_FALSE(DecodePlainPng(file, kAnyPixels));
    }
    FixtureDir dir;
    const QString palette = dir.Convert(QStringLiteral("palette.png"),
                                        {dir.WriteImage("q.png", test::Quadrants(64, 48), "PNG"),
                                         QStringLiteral("-type"), QStringLiteral("Palette")});
    QFile file(palette);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(ReadPlainPngLayout(bytes));
    EXPECT_FALSE(DecodePlainPng(bytes, kAnyPixels));
}

// Damage is never decoded into a picture, as libpng refuses it: a pixel or
// header chunk whose CRC does not match its intact data, a changed byte the
// CRC was made to match (the zlib stream's own check catches it), pixels
// cut short; nor is a picture of more pixels than allowed. A file cut after
// its last pixels is whole.
TEST(PlainPng, RefusesDamageButNotAMissingEnd) {
    const QByteArray whole = WritePng({"paeth", PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH});
    const auto [data, length] = ChunkData(whole, whole.indexOf("IDAT"));
    QByteArray badCrc = whole;
    badCrc[data + length] = char(badCrc[data + length] ^ 0x01);
    QByteArray recrc = whole;
    recrc[data + 30] = char(recrc[data + 30] ^ 0x10);
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef*>(recrc.constData() + data - 4), length + 4));
    qToBigEndian(crc, recrc.data() + data + length);
    const struct {
        const char* name;
        QByteArray file;
    } damaged[] = {
        {"CRC changed", badCrc},
        {"header's CRC changed", WithCrcChanged(whole, "IHDR")},
        {"changed byte, CRC to match", recrc},
        {"cut in the pixels", whole.left(data + length / 2)},
    };
    for (const auto& [name, file] : damaged) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DecodePlainPng(file, kAnyPixels));
    }
    EXPECT_FALSE(ReadPlainPngLayout(damaged[1].file));
    EXPECT_FALSE(DecodePlainPng(whole, 61 * 37 - 1));
    const std::optional<QImage> expected = DecodePlainPng(whole, 61 * 37);
    ASSERT_TRUE(expected);
    const auto [lastData, lastLength] = ChunkData(whole, whole.lastIndexOf("IDAT"));
    const std::optional<QImage> withoutEnd =
        DecodePlainPng(whole.left(lastData + lastLength + 4), kAnyPixels);
    ASSERT_TRUE(withoutEnd);
    EXPECT_EQ(*withoutEnd, *expected);
}

// A transparent colour whose CRC does not match is left out, as libpng
// leaves out every such ancillary chunk: the picture is opaque.
TEST(PlainPng, LeavesOutADamagedTransparentColour) {
    const QByteArray file = WithCrcChanged(
        WritePng({"keyed", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, 8, false, true}), "tRNS");
    const std::optional<PlainPngLayout> layout = ReadPlainPngLayout(file);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->alpha);
    const std::optional<QImage> decoded = DecodePlainPng(file, kAnyPixels);
    ASSERT_TRUE(decoded);
    const QImage qt = DecodedByQt(file, QImage::Format_RGB32);
    ASSERT_FALSE(QImage::fromData(file, "PNG").hasAlphaChannel()) << "libpng's own reading";
    EXPECT_EQ(*decoded, qt);
}
