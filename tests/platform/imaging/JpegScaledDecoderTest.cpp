/*
 * Checks a JPEG decode that shrinks while reading, given a size the result must cover. It has
 * three outcomes: an image, an ImagingError for data cut short, and no value for a JPEG the
 * decoder leaves to others.
 */
#include "platform/imaging/JpegScaledDecoder.h"
#include "ImagingTestSupport.h"
#include "platform/imaging/ImagingError.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace murivista;
using murivista::test::FixtureDir;

TEST(JpegScaledDecoder, DecodesAtTheSmallestScaleThatCoversTheTarget) {
    FixtureDir dir;
    const QString jpg = dir.WriteImage("q.jpg", test::Quadrants(800, 400), "JPEG");
    struct Case {
        int width, height;
        QSize decoded;
    };
    // Both sides must be covered. From 800 x 400, an eighth is 100 x 50 and covers 32 x 32, but is
    // one pixel too narrow for 101 x 10, which therefore gets a quarter. The last case exceeds the
    // picture and gets full size, never an enlargement.
    for (const Case c :
         {Case{32, 32, {100, 50}}, Case{101, 10, {200, 100}}, Case{300, 150, {400, 200}},
          Case{500, 100, {800, 400}}, Case{1600, 800, {800, 400}}}) {
        const std::optional<QImage> image = DecodeJpegCovering(jpg, c.width, c.height);
        ASSERT_TRUE(image) << c.width << "x" << c.height;
        EXPECT_EQ(image->size(), c.decoded) << c.width << "x" << c.height;
    }
    // The content survives the scaled decode: top left and bottom right keep
    // their quadrant's colour.
    const QImage small = *DecodeJpegCovering(jpg, 32, 32);
    const QImage reference = test::Quadrants(100, 50);
    // The tolerance of 40 leaves room for JPEG loss; the quadrant colours differ by far more.
    EXPECT_TRUE(test::Near(small.pixelColor(5, 5), reference.pixelColor(5, 5), 40));
    EXPECT_TRUE(test::Near(small.pixelColor(94, 44), reference.pixelColor(94, 44), 40));
}

TEST(JpegScaledDecoder, TruncatedDataIsRefusedNotShownHalfGrey) {
    FixtureDir dir;
    QFile whole(dir.WriteImage("q.jpg", test::Quadrants(256, 256), "JPEG"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // An empty file, one cut within its first 20 bytes, and one that loses its second half.
    for (const qsizetype keep : {qsizetype(0), qsizetype(20), bytes.size() / 2}) {
        const QString cut = dir.WriteBytes(QStringLiteral("cut%1.jpg").arg(keep), bytes.left(keep));
        try {
            DecodeJpegCovering(cut, 64, 64);
            ADD_FAILURE() << "decoded " << keep << " bytes of a JPEG";
        } catch (const ImagingError& error) {
            EXPECT_EQ(error.Code(), kErrorFileUnreadable);
        }
    }
}

TEST(JpegScaledDecoder, LeavesCmykToTheGeneralPath) {
    FixtureDir dir;
    const QString png = dir.WriteImage("q.png", test::Quadrants(64, 64), "PNG");
    const QString cmyk =
        dir.Convert("cmyk.jpg", {png, QStringLiteral("-colorspace"), QStringLiteral("CMYK")});
    // No value, rather than an exception, lets the caller try another decoder for a file that is
    // intact.
    EXPECT_EQ(DecodeJpegCovering(cmyk, 16, 16), std::nullopt);
}
