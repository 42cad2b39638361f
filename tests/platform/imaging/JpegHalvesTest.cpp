/*
 * Checks that decoding a progressive JPEG in halves gives exactly the pixels of a single libjpeg
 * decode, and that other files are declined with an empty result. Jpeg encodes a synthetic picture
 * in memory, FixtureDir puts it on disk for the decoders under test, and DecodedWhole decodes the
 * same bytes to give the reference. The second test also follows declined files into
 * DecodeJpegCovering, which has to throw for the damaged ones it is given.
 */
#include "platform/imaging/JpegHalves.h"
#include "ImagingTestSupport.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/JpegScaledDecoder.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include <jpeglib.h>

using namespace murivista;
using murivista::test::FixtureDir;

namespace {

// A photograph's worth of detail: smooth gradients under fine noise, large
// enough in any sampling to be decoded in halves.
QImage Detailed(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int noise = int(random.bounded(96));
            // The sums wrap instead of saturating: at x = 1202 of 1203 the gradient is 254, and
            // noise of 95 makes 349 % 256 = 93. The channels take the noise once, twice and three
            // times, so they differ in colour as well as brightness.
            row[3 * x] = uchar((x * 255 / width + noise) % 256);
            row[3 * x + 1] = uchar((y * 255 / height + 2 * noise) % 256);
            row[3 * x + 2] = uchar(((x + y) * 127 / (width + height) + 3 * noise) % 256);
        }
    }
    return image;
}

// Written by libjpeg itself: its progressive script, or one sequential
// scan; the colour sampled `h` x `v` against the brightness; coded as
// YCbCr, or grey, or red, green and blue.
QByteArray Jpeg(const QImage& picture, bool progressive, int h, int v,
                J_COLOR_SPACE coded = JCS_YCbCr) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The standard error handler ends the process on a fatal error, so these helpers suit only
    // input known to be valid.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // The order matters from here: setting the colour space resets the sampling factors, so they
    // are changed after it, and the progressive script is chosen by the colour space and its
    // components.
    jpeg_set_colorspace(&info, coded);
    info.comp_info[0].h_samp_factor = h;
    info.comp_info[0].v_samp_factor = v;
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(picture.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last bytes and sets the final buffer and size, so both are read only
    // afterwards.
    jpeg_finish_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated this with malloc and leaves it to the caller; destroying the
    // compressor does not free it. The QByteArray above holds its own copy.
    std::free(buffer);
    return bytes;
}

// The one decode of the whole file, as the ordinary path makes it.
QImage DecodedWhole(const QByteArray& file, unsigned denominator) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header fills in default output settings, so the colour space and scale are set
    // after it and before the decode starts. BGRX is the byte order of Format_RGB32 in
    // little-endian memory.
    info.out_color_space = JCS_EXT_BGRX;
    info.scale_num = 1;
    info.scale_denom = denominator;
    jpeg_start_decompress(&info);
    // The output size is known only once decompression has started, and it rounds up: 1203 x 801
    // at 1/8 becomes 151 x 101.
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

} // namespace

TEST(JpegHalves, GiveTheVeryPixelsOfOneDecodeInEverySamplingAndScale) {
    FixtureDir dir;
    // Neither side is a multiple of 8 or 16, so the last blocks of the rows and columns are only
    // partly filled in each sampling.
    const QImage picture = Detailed(1203, 801);
    struct Sampling {
        int h, v;
    };
    for (const Sampling s : {Sampling{1, 1}, Sampling{2, 1}, Sampling{2, 2}, Sampling{1, 2}}) {
        const QByteArray file = Jpeg(picture, true, s.h, s.v);
        const QString path = dir.WriteBytes(QStringLiteral("p%1%2.jpg").arg(s.h).arg(s.v), file);
        ASSERT_GT(file.size(), 512 * 1024) << "large enough to be decoded in halves";
        for (const unsigned denominator : {1u, 2u, 4u, 8u}) {
            SCOPED_TRACE(testing::Message() << s.h << "x" << s.v << " 1/" << denominator);
            const QImage whole = DecodedWhole(file, denominator);
            // The smallest target the scale covers.
            const std::optional<QImage> halves =
                DecodeJpegInHalves(path, whole.width(), whole.height());
            ASSERT_TRUE(halves.has_value());
            ASSERT_EQ(halves->size(), whole.size());
            ASSERT_EQ(halves->format(), QImage::Format_RGB32);
            EXPECT_TRUE(*halves == whole);
            EXPECT_TRUE(*DecodeJpegCovering(path, whole.width(), whole.height()) == whole);
        }
    }
}

TEST(JpegHalves, LeaveEveryOtherJpegToTheOneDecode) {
    FixtureDir dir;
    const QImage picture = Detailed(1203, 801);
    // The same picture and 2 x 2 sampling that the test above decodes in halves, so the cases cut
    // from it are declined for their damage and not for their kind.
    const QByteArray progressive = Jpeg(picture, true, 2, 2);
    struct Case {
        const char* what;
        QByteArray file;
    };
    // Each case departs from that file in one respect. Dropping the last two bytes removes just
    // the end marker and leaves the scans complete.
    const Case cases[] = {
        {"sequential", Jpeg(picture, false, 2, 2)},
        {"grey", Jpeg(picture, true, 1, 1, JCS_GRAYSCALE)},
        {"coded as RGB", Jpeg(picture, true, 1, 1, JCS_RGB)},
        {"small", Jpeg(picture.scaled(300, 200), true, 2, 2)},
        {"cut short", progressive.left(progressive.size() * 2 / 3)},
        {"without its end", progressive.left(progressive.size() - 2)},
        {"damaged in a scan",
         [&] {
             QByteArray damaged = progressive;
             // Overwrites 64 bytes in the middle with as many others, so the length of the file
             // stays the same and only its coded data is broken.
             damaged.replace(damaged.size() / 2, 64, QByteArray(64, char(0xFF)));
             return damaged;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.WriteBytes(QString::fromLatin1(c.what) + ".jpg", c.file);
        EXPECT_EQ(DecodeJpegInHalves(path, 600, 400), std::nullopt);
    }
    // What they leave, the one decode judges: a damaged file is refused.
    for (const char* damaged : {"cut short", "damaged in a scan"}) {
        SCOPED_TRACE(damaged);
        EXPECT_THROW(DecodeJpegCovering(dir.Path(QString::fromLatin1(damaged) + ".jpg"), 600, 400),
                     ImagingError);
    }
}
