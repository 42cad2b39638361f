/*
 * Tests making the monitors' wallpapers ahead of a change and handing them over when it comes.
 * MonitorOrdersAhead works out which picture is needed in which size, MonitorPreparer makes those
 * orders, and OwnPictureLayout and ChangePictureOnMonitors are given the preparer to take finished
 * ones from, with the rest made at the change. An order is a picture path, style, frame and
 * monitor size; its picture is given out once, and not at all if one of these or the file itself
 * has changed since.
 */
#include "render/MonitorPreparer.h"
#include "imaging/ImagingTestSupport.h"
#include "render/MonitorWallpapers.h"
#include "render/PicturesToPrepare.h"
#include "support/TestProgram.h"
#include "support/Waiting.h"

#include <QImage>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// A wide primary monitor, a tall one and a wide one of another size.
const QRect kWide(0, 0, 500, 300);
const QRect kTall(500, 0, 300, 500);
const QRect kOther(800, 0, 400, 250);
// Side by side these reach from x 0 to 1200 and are at most 500 high, which gives the 1200 by 500
// picture expected across all monitors.
const QVector<QRect> kMonitors{kWide, kTall, kOther};

constexpr qint16 kCentred = 0;
constexpr qint16 kTiled = 1;
constexpr qint16 kStretched = 2;
constexpr qint16 kScaled = 3;

WallpaperOrder At(WallpaperOrder order, QSize size) {
    order.screen = size;
    return order;
}

class MonitorPreparerTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }

    // Prepare may return before the pictures exist, so tests wait here before they take any. An
    // order whose picture cannot be read must count as finished too, or the wait would run out.
    void PrepareNow(const QVector<WallpaperOrder>& orders) {
        ahead.Prepare(orders);
        ASSERT_TRUE(WaitUntil([&] { return ahead.AllMade(); })) << "nothing was made";
    }

    TestProgram t;
    // Declared after `t`, so it is destroyed first, while `t` still exists.
    MonitorPreparer ahead;
};

TEST_F(MonitorPreparerTest, TakenOnceForTheSameFileStyleFrameAndMonitorSize) {
    const QString red = WritePicture(t, QStringLiteral("red.png"), QSize(120, 80), Qt::red);
    const QString blue = WritePicture(t, QStringLiteral("blue.png"), QSize(120, 80), Qt::blue);
    const WallpaperOrder prepared{red, kScaled, 1, kTall.size()};
    const struct {
        const char* what;
        std::function<WallpaperOrder(WallpaperOrder)> atTheChange;
        bool used;
    } cases[] = {
        {"all as made", [](WallpaperOrder o) { return o; }, true},
        {"another picture",
         [&](WallpaperOrder o) {
             o.path = blue;
             return o;
         },
         false},
        {"another style", [](WallpaperOrder o) { return (o.style = kStretched, o); }, false},
        {"another frame", [](WallpaperOrder o) { return (o.page = 2, o); }, false},
        {"another monitor size", [](WallpaperOrder o) { return At(o, kOther.size()); }, false},
        {"the file written again",
         [&](WallpaperOrder o) {
             WritePicture(t, QStringLiteral("red.png"), QSize(120, 80), Qt::green);
             // Writing again may fall within the same tick of the file's clock, so the time is
             // moved on by two seconds for the file to count as changed.
             const std::filesystem::path file(QFile::encodeName(red).toStdString());
             std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                                        std::chrono::seconds(2));
             return o;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from a red file, so the cases do not depend on their order.
        WritePicture(t, QStringLiteral("red.png"), QSize(120, 80), Qt::red);
        PrepareNow({prepared});
        const WallpaperOrder asked = c.atTheChange(prepared);
        const std::optional<QImage> taken = ahead.Take(asked);
        EXPECT_EQ(taken.has_value(), c.used);
        if (taken) {
            // The whole monitor: the picture fitted to its width, black above.
            EXPECT_EQ(*taken, MakeMonitorWallpaper(asked));
            EXPECT_EQ(taken->size(), kTall.size());
            // 120 by 80 fits a 300 by 500 monitor at 2.5 times its size, 300 by 200, centred
            // between y 150 and 350. So (150, 250) lies on the picture and (150, 10) on the
            // border.
            EXPECT_EQ(taken->pixelColor(150, 250), QColor(Qt::red));
            EXPECT_EQ(taken->pixelColor(150, 10), QColor(Qt::black));
            EXPECT_FALSE(ahead.Take(asked).has_value()) << "taken once";
        }
        // A refused picture stays with the preparer, so it is dropped before the next round.
        ahead.Discard();
    }
}

TEST_F(MonitorPreparerTest, PreparingAgainKeepsTheOrdersStillAskedForAndDropsTheRest) {
    const QString red = WritePicture(t, QStringLiteral("red.png"), QSize(60, 40), Qt::red);
    const QString green = WritePicture(t, QStringLiteral("green.png"), QSize(60, 40), Qt::green);
    const QString blue = WritePicture(t, QStringLiteral("blue.png"), QSize(60, 40), Qt::blue);
    const WallpaperOrder a{red, kStretched, 1, kTall.size()};
    const WallpaperOrder b{green, kStretched, 1, kOther.size()};
    const WallpaperOrder c{blue, kTiled, 1, kOther.size()};
    PrepareNow({a, b});
    // `b` is carried over, `a` is dropped and the second `b` adds nothing, which leaves {b, c}.
    PrepareNow({b, c, b});
    EXPECT_EQ(ahead.Orders(), (QVector<WallpaperOrder>{b, c}));
    EXPECT_FALSE(ahead.Take(a).has_value());
    ASSERT_TRUE(ahead.Take(c).has_value());
    EXPECT_EQ(ahead.Take(b)->pixelColor(200, 100), QColor(Qt::green));
    EXPECT_TRUE(ahead.Orders().isEmpty());
}

TEST_F(MonitorPreparerTest, AnUnreadablePictureIsNotMadeAndTheChangeMakesItItself) {
    const QString broken = t.WriteHomeFile(QStringLiteral("pictures/broken.png"), "not a picture");
    const WallpaperOrder order{broken, kStretched, 1, kTall.size()};
    PrepareNow({order});
    EXPECT_FALSE(ahead.Take(order).has_value());
}

struct AheadCase {
    const char* name;
    QVector<WallpaperOrder> pictures; // each monitor's, for the primary screen
    bool span;
    QVector<WallpaperOrder> expected;
    QVector<QRect> monitors = kMonitors;
};

const WallpaperOrder P{QStringLiteral("/p/P.png"), kScaled, 1, kWide.size()};
const WallpaperOrder Q{QStringLiteral("/p/Q.png"), kCentred, 1, kWide.size()};
const WallpaperOrder R{QStringLiteral("/p/R.png"), kTiled, 2, kWide.size()};
const WallpaperOrder Gone{QString(), kStretched, 1, kWide.size()};

WallpaperOrder WithStyle(WallpaperOrder order, qint16 style) {
    order.style = style;
    return order;
}

// The first monitor's picture is left out when its order already has that monitor's size; the 1920
// by 1080 order is listed again for 500 by 300. Monitors past the end of the list, or with a gone
// picture, get the first one in their own size. Nothing is listed for a lone centred picture or
// for one tiled across the span, while a monitor's own picture is listed even when centred or
// tiled. Equal orders appear once: kTall moved by 300 keeps its size and adds nothing.
const AheadCase kAheadCases[] = {
    {"OnEveryMonitorResized", {P}, false, {At(P, kTall.size()), At(P, kOther.size())}},
    {"OnEveryMonitorCentred", {WithStyle(P, kCentred)}, false, {}},
    {"EachItsOwn", {P, Q, R}, false, {At(Q, kTall.size()), At(R, kOther.size())}},
    {"EachItsOwnTheFirstForAnotherScreen",
     {At(P, QSize(1920, 1080)), Q, R},
     false,
     {At(P, kWide.size()), At(Q, kTall.size()), At(R, kOther.size())}},
    {"AGonePictureLeavesItsMonitorToTheFirst",
     {P, Gone, R},
     false,
     {At(P, kTall.size()), At(R, kOther.size())}},
    {"FewerPicturesThanMonitors", {P, Q}, false, {At(Q, kTall.size()), At(P, kOther.size())}},
    {"OnePictureOnTwoMonitorsOfOneSizeIsMadeOnce",
     {P, Q, Q},
     false,
     {At(Q, kTall.size())},
     {kWide, kTall, kTall.translated(300, 0)}},
    {"AMirrorOfTheFirstIsLeftToTheChangesOwnPicture",
     {WithStyle(P, kCentred), Q, WithStyle(P, kCentred)},
     false,
     {At(Q, kTall.size())},
     {kWide, kTall, {0, 0, 200, 100}}},
    {"AcrossAllResized", {P}, true, {At(P, QSize(1200, 500))}},
    {"AcrossAllTiled", {R}, true, {}},
    {"NothingToShow", {Gone}, false, {}},
};

class MonitorOrdersAheadTest : public ::testing::TestWithParam<AheadCase> {};

INSTANTIATE_TEST_SUITE_P(Layouts, MonitorOrdersAheadTest, ::testing::ValuesIn(kAheadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MonitorOrdersAheadTest, AreWhatTheChangeAsksForOnEachMonitor) {
    const AheadCase& c = GetParam();
    // The lists are compared in sequence, so the orders must follow the monitors.
    EXPECT_EQ(MonitorOrdersAhead(c.pictures, c.monitors, c.span), c.expected);
}

TEST_F(MonitorPreparerTest, TheChangeTakesWhatWasMadeForItsMonitorsAndMakesTheRest) {
    const QString red = WritePicture(t, QStringLiteral("red.png"), QSize(60, 40), Qt::red);
    const QString green = WritePicture(t, QStringLiteral("green.png"), QSize(40, 60), Qt::green);
    const WallpaperOrder first{red, kStretched, 1, kWide.size()};
    const WallpaperOrder second{green, kCentred, 1, kWide.size()};
    PrepareNow(MonitorOrdersAhead({first, second}, kMonitors, false));
    ASSERT_EQ(ahead.Orders().size(), 2);

    // The monitors as they are now: the last one larger than it was.
    const QRect larger(800, 0, 600, 400);
    const MonitorLayout layout = OwnPictureLayout({first, second}, {kWide, kTall, larger}, &ahead);
    const MonitorPicture change = ChangePictureOnMonitors(
        first, QImage(), MonitorSizes({kWide, kTall, larger}, false), &ahead);
    // The centred picture is already gone although own[1] has not been called yet:
    // OwnPictureLayout takes it while building the layout, not when the picture is asked for.
    EXPECT_EQ(ahead.Orders(), QVector<WallpaperOrder>{At(first, kOther.size())})
        << "what no monitor is of that size any more is left";
    ASSERT_EQ(layout.own.size(), 2);
    const QImage tall = layout.own[1](kTall.size());
    EXPECT_EQ(tall, MakeMonitorWallpaper(At(second, kTall.size())));
    // Centred, 40 by 60 on 300 by 500 covers x 130 to 169 and y 220 to 279, so the point tested
    // lies on the picture.
    EXPECT_EQ(tall.pixelColor(150, 250), QColor(Qt::green));
    // There are three monitors but two own pictures, so the last one shows the change's. What was
    // made for 400 by 250 does not fit 600 by 400, and the picture is made anew.
    const QImage last = change(larger.size());
    EXPECT_EQ(last.size(), larger.size());
    EXPECT_EQ(last.pixelColor(300, 200), QColor(Qt::red));
}

TEST_F(MonitorPreparerTest, MirroredMonitorsShareOnePictureAndTheFirstsMirrorShowsTheChangesOwn) {
    const QString red = WritePicture(t, QStringLiteral("red.png"), QSize(60, 40), Qt::red);
    const QString green = WritePicture(t, QStringLiteral("green.png"), QSize(40, 60), Qt::green);
    const WallpaperOrder first{red, kStretched, 1, kWide.size()};
    const WallpaperOrder second{green, kStretched, 1, kWide.size()};
    // The wide monitor cloned in its corner, the tall one cloned whole.
    const QVector<QRect> monitors{kWide, {0, 0, 200, 100}, kTall, kTall};
    // Pictures and monitors go by index: the wide monitor and its small clone show `first`, the
    // two tall ones `second`.
    const QVector<WallpaperOrder> pictures{first, first, second, second};
    PrepareNow(MonitorOrdersAhead(pictures, monitors, false));
    // A stretched picture depends on the monitor's size, so the clone gets an order at 200 by 100,
    // unlike the centred mirror in the table above. The two tall monitors have one size and need
    // one order.
    EXPECT_EQ(ahead.Orders(),
              (QVector<WallpaperOrder>{At(first, QSize(200, 100)), At(second, kTall.size())}));
    const MonitorLayout layout = OwnPictureLayout(pictures, monitors, &ahead);
    ASSERT_EQ(layout.own.size(), 4);
    EXPECT_FALSE(layout.own[1]) << "the change's own picture, in the clone's size";
    ASSERT_TRUE(layout.own[2] && layout.own[3]);
    const QImage tall = layout.own[2](kTall.size());
    EXPECT_EQ(tall.pixelColor(150, 250), QColor(Qt::green));
    // The one picture made for the tall size has to serve both monitors, since a second Take of
    // the same order would find nothing.
    EXPECT_EQ(layout.own[3](kTall.size()), tall);
    EXPECT_EQ(ahead.Orders(), QVector<WallpaperOrder>{At(first, QSize(200, 100))})
        << "the tall monitors' picture taken once, the clone's left to the change";
}

} // namespace
} // namespace murivista::test
