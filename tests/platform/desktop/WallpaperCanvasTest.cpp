#include "platform/desktop/WallpaperCanvas.h"
#include "DesktopTestSupport.h"
#include "ExpectedScreen.h"

#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// A screen holding what an earlier change left: every pixel must be painted.
QImage Dirty(QSize size, QImage::Format format) {
    QImage screen(size, format);
    screen.fill(QColor(90, 200, 30));
    return screen;
}

void ExpectSame(const QImage& painted, const QImage& expected) {
    const auto difference = FirstDifference(painted, expected);
    EXPECT_FALSE(difference) << "differs at " << difference->x() << "," << difference->y();
}

struct PaintCase {
    const char* name;
    QSize screen;
    QVector<QRect> monitors;
    QSize picture;
    bool tiled;
    QImage::Format format;
};

// Three monitors of different sizes side by side, with gaps between them and
// below the smaller ones, at 1/4 and at 3/4 of a real desk's size (the
// larger has megabytes to copy, on several threads).
const QVector<QRect> kDesk = {QRect(0, 0, 480, 270), QRect(490, 0, 270, 480),
                              QRect(770, 10, 320, 256)};
const QVector<QRect> kLargeDesk = {QRect(0, 0, 1440, 810), QRect(1450, 0, 810, 1440),
                                   QRect(2270, 30, 960, 768)};

const PaintCase kPaintCases[] = {
    {"OneMonitorLetterboxed",
     {640, 480},
     {{0, 0, 640, 480}},
     {31, 480},
     false,
     QImage::Format_RGB32},
    {"OneMonitorCroppedRoundTheCentre",
     {640, 480},
     {{0, 0, 640, 480}},
     {701, 503},
     false,
     QImage::Format_RGB32},
    {"ThreeMonitorsCentred", {1090, 480}, kDesk, {101, 77}, false, QImage::Format_RGB32},
    {"ThreeMonitorsTiled", {1090, 480}, kDesk, {101, 77}, true, QImage::Format_RGB32},
    {"ThreeMonitorsAtSixteenBits", {1090, 480}, kDesk, {333, 301}, false, QImage::Format_RGB16},
    {"LaterMonitorOverAnEarlierOne",
     {640, 480},
     {{0, 0, 400, 300}, {200, 100, 400, 300}},
     {351, 250},
     false,
     QImage::Format_RGB32},
    {"ThreeLargeMonitorsCentred",
     {3230, 1440},
     kLargeDesk,
     {1001, 1207},
     false,
     QImage::Format_RGB32},
    {"ThreeLargeMonitorsTiled", {3230, 1440}, kLargeDesk, {301, 207}, true, QImage::Format_RGB32},
};

class PaintMonitorsTest : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintMonitorsTest, EachMonitorShowsThePictureAsItAloneWouldAndTheRestIsBlack) {
    const PaintCase& c = GetParam();
    const QImage picture = PatternImage(c.picture.width(), c.picture.height());
    QImage screen = Dirty(c.screen, c.format);
    WallpaperRequest request;
    request.tiled = c.tiled;
    ASSERT_TRUE(PaintMonitors(screen, request, picture, c.monitors));
    ASSERT_EQ(screen.format(), c.format);
    ExpectSame(screen,
               ExpectedScreen(picture, c.tiled, c.screen, c.monitors).convertToFormat(c.format));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintMonitorsTest, ::testing::ValuesIn(kPaintCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout gives monitors pictures of their own, made at their size; the
// others show the change's picture.
TEST(PaintLayoutTest, AMonitorWithAPictureOfItsOwnShowsItWhole) {
    const QImage picture = PatternImage(51, 33);
    const QImage own = HalvesImage(kDesk[1].size());
    WallpaperRequest request;
    request.layout.own = {MonitorPicture{},
                          [&](QSize size) { return size == own.size() ? own : QImage(); }};
    QImage screen = Dirty({1090, 480}, QImage::Format_RGB32);
    ASSERT_TRUE(PaintMonitors(screen, request, picture, kDesk));

    QImage expected = ExpectedScreen(picture, false, screen.size(), {kDesk[0], kDesk[2]});
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            expected.setPixel(kDesk[1].topLeft() + QPoint(x, y), own.pixel(x, y));
        }
    }
    ExpectSame(screen, expected);
}

// A clone inside a larger monitor, listed before or after it, shows that
// one's part: painted as it alone would, it would cover the larger one's
// corner.
TEST(PaintLayoutTest, AClonedMonitorLeavesTheMonitorHoldingItWhole) {
    const QRect large(0, 0, 640, 480);
    const QVector<QVector<QRect>> layouts = {
        {large, QRect(0, 0, 320, 240)},
        {QRect(0, 0, 320, 240), large},
        {QRect(100, 60, 320, 240), large},
        {large, large},
    };
    const QImage picture = PatternImage(401, 301);
    for (const QVector<QRect>& monitors : layouts) {
        QImage screen = Dirty(large.size(), QImage::Format_RGB32);
        ASSERT_TRUE(PaintMonitors(screen, WallpaperRequest{}, picture, monitors));
        SCOPED_TRACE(testing::Message() << monitors[0].x() << "," << monitors[0].width());
        ExpectSame(screen, ExpectedScreen(picture, false, large.size(), {large}));
    }
}

TEST(PaintLayoutTest, AMonitorWhosePictureCannotBeMadeFailsThePainting) {
    WallpaperRequest request;
    request.monitorPicture = [](QSize size) {
        return size.width() > 400 ? PatternImage(10, 10) : QImage();
    };
    QImage screen = Dirty({1090, 480}, QImage::Format_RGB32);
    EXPECT_FALSE(PaintMonitors(screen, request, {}, kDesk));
    EXPECT_TRUE(PaintMonitors(screen, request, {}, {kDesk[0]}));
}

} // namespace
} // namespace murivista::test
