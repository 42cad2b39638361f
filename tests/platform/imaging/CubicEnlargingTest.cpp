/*
 * Enlarges generated pictures through OpenPendingPicture and DecodeAtSize and measures how far the
 * result strays from what libvips' thumbnail makes of the same file. Noise and drawn shapes are
 * each packed into a lossless WebP, which both sides then read. Both results must have the target
 * size, and their difference must stay below half a percent of the sample range.
 */
#include "ImagingTestSupport.h"
#include "platform/imaging/VipsLoader.h"
#include "platform/imaging/WholeScaling.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vips/vips8>

using namespace murivista;
using murivista::test::FixtureDir;
using murivista::test::Noise;

namespace {

// Soft shading with hard edges, as drawings and photographs have.
QImage Shapes(int width, int height, bool alpha) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(alpha ? Qt::transparent : Qt::white);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, width, height);
    // With alpha the gradient runs from alpha 90 to opaque, and whatever neither the rectangle nor
    // the ellipse covers stays clear, so partial, full and no coverage meet in one picture.
    shade.setColorAt(0, QColor(200, 30, 60, alpha ? 90 : 255));
    shade.setColorAt(1, QColor(20, 160, 240));
    painter.fillRect(0, 0, width, height / 2, shade);
    painter.setBrush(QColor(250, 220, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(width * 0.2, height * 0.3, width * 0.5, height * 0.6));
    // Otherwise the painter would still be active on the picture when it is returned.
    painter.end();
    return picture;
}

QString WriteWebp(FixtureDir& dir, const QString& name, const QImage& picture) {
    // hasAlphaChannel goes by the format, not the pixels, so even the opaque Shapes picture,
    // ARGB32 as well, is packed with four bands.
    const QImage rows = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                          : QImage::Format_RGB888);
    const int bands = rows.hasAlphaChannel() ? 4 : 3;
    QByteArray packed;
    // QImage pads its scan lines to four bytes, while libvips expects rows without gaps: at 97
    // pixels RGB888 uses 291 bytes of a 292-byte line.
    for (int y = 0; y < rows.height(); ++y) {
        packed.append(reinterpret_cast<const char*>(rows.constScanLine(y)),
                      qsizetype(rows.width()) * bands);
    }
    const QString path = dir.Path(name);
    // libvips does not copy this memory, so `packed` has to live until webpsave is done.
    vips::VImage::new_from_memory(packed.data(), size_t(packed.size()), rows.width(), rows.height(),
                                  bands, VIPS_FORMAT_UCHAR)
        .webpsave(path.toLocal8Bit().constData(), vips::VImage::option()->set("lossless", true));
    return path;
}

// The picture squeezed as the decoder always did it: libvips' thumbnail,
// flattened onto white for a depth without alpha.
QImage ThroughThumbnail(const QString& path, QSize size, bool opaque) {
    // Without VIPS_SIZE_FORCE the proportions would be kept, and 256 x 256 asked for as 1920 x
    // 1080 would come out 1080 x 1080.
    vips::VImage small = vips::VImage::thumbnail(path.toLocal8Bit().constData(), size.width(),
                                                 vips::VImage::option()
                                                     ->set("height", size.height())
                                                     ->set("size", VIPS_SIZE_FORCE)
                                                     ->set("no_rotate", true));
    const bool alpha = small.bands() == 4;
    size_t bytes = 0;
    void* pixels = small.write_to_memory(&bytes);
    // This QImage only borrows the buffer, hence the deep copy before g_free. The row length is
    // passed because the rows are not padded.
    const QImage picture = QImage(static_cast<const uchar*>(pixels), small.width(), small.height(),
                                  qsizetype(small.width()) * small.bands(),
                                  alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
                               .copy();
    g_free(pixels);
    return opaque ? OverWhite(picture) : picture;
}

// Root mean square difference of the premultiplied samples, in percent of
// their range.
double RmsePercent(const QImage& a, const QImage& b) {
    // Premultiplied, the colour hidden under fully transparent pixels counts for nothing. The
    // loops take their bounds from the first picture alone, so both must be of one size.
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i) {
            sum += double(p[i] - q[i]) * (p[i] - q[i]);
        }
    }
    // One step off in every sample gives 1 / 255 * 100 = 0.39, within the test's limit of 0.5; two
    // steps give 0.78 and fail.
    return std::sqrt(sum / (double(x.width()) * x.height() * 4)) / 255 * 100;
}

struct Enlargement {
    const char* what;
    QSize picture;
    QSize target;
    bool alpha;
};

} // namespace

// A WebP smaller than the screen, stretched or fitted to it, keeps the
// pixels libvips' thumbnail gave it, flattened or not: fitted and stretched
// to a screen, enlarged on one axis only, by a single pixel, and with
// transparency.
TEST(CubicEnlarging, SmallPicturesEnlargeAsLibvipsDid) {
    ASSERT_TRUE(StartVips());
    // Targets are final sizes, with the fitting already worked out: 120 x 90 in 1920 x 1080 grows
    // by min(16, 12) = 12 to 1440 x 1080.
    const Enlargement cases[] = {
        {"fitted to 1920 x 1080", {256, 256}, {1080, 1080}, false},
        {"stretched to 1920 x 1080", {256, 256}, {1920, 1080}, false},
        {"wider only", {97, 61}, {300, 61}, false},
        {"taller only, transparent", {97, 61}, {97, 200}, true},
        {"taller only", {97, 61}, {97, 200}, false},
        {"wider only, transparent", {97, 61}, {300, 61}, true},
        {"by one pixel", {40, 30}, {41, 31}, false},
        {"transparent, fitted", {120, 90}, {1440, 1080}, true},
    };
    FixtureDir dir;
    for (const Enlargement& c : cases) {
        for (const auto& [kind, picture] :
             {std::pair{"noise", Noise(c.picture.width(), c.picture.height(), c.alpha)},
              std::pair{"shapes", Shapes(c.picture.width(), c.picture.height(), c.alpha)}}) {
            const QString path = WriteWebp(dir, QStringLiteral("%1.webp").arg(kind), picture);
            for (const bool opaque : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + ", " + kind + (opaque ? ", flattened" : ""));
                const QImage enlarged =
                    OpenPendingPicture({path, "webpload", {}}, 1)
                        ->DecodeAtSize(c.target.width(), c.target.height(), opaque);
                const QImage reference = ThroughThumbnail(path, c.target, opaque);
                // Fatal, because RmsePercent would read past the end of a smaller reference.
                ASSERT_EQ(enlarged.size(), c.target);
                ASSERT_EQ(reference.size(), c.target);
                EXPECT_EQ(enlarged.hasAlphaChannel(), c.alpha && !opaque);
                EXPECT_LT(RmsePercent(enlarged, reference), 0.5);
            }
        }
    }
}
