/*
 * Tests the program's icon in its two forms, the one DrawProgramIcon paints and the scalable file.
 * The first test probes a few pixels at several sizes; the second renders the scalable file to a
 * PNG with the vips tool and compares it with the drawn icon at chosen points. The second needs
 * vips on the path.
 */
#include "icon/ProgramIcon.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista {
namespace {

TEST(ProgramIconTest, DrawsAFramedPictureOnATransparentGround) {
    for (const int size : {16, 32, 256}) {
        const QImage icon = DrawProgramIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
        // Sky above, hills below.
        const QColor sky = icon.pixelColor(size / 4, size / 3);
        // The points scale with the icon: at size 16 the sky is read at (4, 5) and the hill at (4,
        // 12).
        const QColor hill = icon.pixelColor(size / 4, size * 3 / 4);
        EXPECT_GT(sky.blue(), sky.green()) << size;
        EXPECT_GT(hill.green(), hill.blue()) << size;
    }
}

// The scalable icon is drawn by hand after the code; librsvg, through
// libvips' own tool, shows it as desktops do.
TEST(ProgramIconTest, TheScalableIconShowsTheDrawnOne) {
    QTemporaryDir work;
    const QString png = QDir(work.path()).filePath(QStringLiteral("scalable.png"));
    QProcess vips;
    vips.start(QStringLiteral("vips"),
               {QStringLiteral("copy"), QStringLiteral(SCALABLE_ICON), png});
    // Also false when vips could not be started; the exit code below means something only once the
    // process has ended.
    ASSERT_TRUE(vips.waitForFinished(60000)) << "vips did not end";
    ASSERT_EQ(vips.exitCode(), 0) << vips.readAllStandardError().toStdString();
    const QImage scalable = QImage(png).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = DrawProgramIcon(256).convertToFormat(QImage::Format_ARGB32);
    // A PNG that could not be read gives a null image of size 0x0, so the test stops here before
    // any pixel is read. The scalable icon has to render at 256x256.
    ASSERT_EQ(scalable.size(), drawn.size());

    struct Point {
        const char* what;
        int x;
        int y;
    };
    // Coordinates in the 256-pixel icon, one or more for each part of the drawing.
    const Point points[] = {
        {"corner", 2, 2},        {"frame", 128, 36},       {"frame's edge", 128, 22},
        {"sky", 60, 60},         {"sky low", 60, 120},     {"sun", 178, 93},
        {"back hill", 200, 160}, {"front hill", 128, 200}, {"below", 128, 245},
    };
    for (const Point& p : points) {
        const QColor a = scalable.pixelColor(p.x, p.y);
        const QColor b = drawn.pixelColor(p.x, p.y);
        for (const auto& [ours, theirs] : {std::pair{a.red(), b.red()},
                                           {a.green(), b.green()},
                                           {a.blue(), b.blue()},
                                           {a.alpha(), b.alpha()}}) {
            // Two renderers seldom agree exactly, so each channel, alpha included, may differ by
            // up to 8 of 255.
            EXPECT_NEAR(ours, theirs, 8) << p.what << ": " << a.name(QColor::HexArgb).toStdString()
                                         << " against " << b.name(QColor::HexArgb).toStdString();
        }
    }
}

} // namespace
} // namespace murivista
