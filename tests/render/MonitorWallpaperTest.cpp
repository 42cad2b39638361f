/*
 * Applies one small red and blue picture in wallpaper styles 0 to 3 and checks what monitors of
 * different sizes get. The first test swaps in a fake desktop that calls the per-monitor picture
 * function directly and records the results. The second puts the wallpaper on the root window of a
 * virtual X server with two monitors and reads the screen back. Both set the program's screen to
 * the primary monitor's size before applying anything.
 */
#include "DesktopTestSupport.h"
#include "engine/ProgramFiles.h"
#include "platform/desktop/SessionDesktopSettings.h"
#include "platform/desktop/X11RootWallpaper.h"
#include "platform/imaging/ImagingControl.h"
#include "render/WallpaperApplier.h"
#include "support/TestProgram.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace murivista::test {
namespace {

// Two monitors side by side on one X screen, the primary one larger.
const QRect kPrimary(0, 0, 500, 400);
// Half as tall as the primary monitor, which leaves the area from (500, 200) to the screen's lower
// right corner on no monitor.
const QRect kSecond(500, 0, 300, 200);
constexpr QSize kScreen(800, 400);

// The halves picture as a picture file of the library.
QString HalvesPicture(TestProgram& t, QSize size) {
    // The save below overwrites the file made here, so the halves picture takes over its path.
    const QString path = t.MakePictureFile(QStringLiteral("halves.png"));
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(HalvesImage(size).save(path));
    return path;
}

// Asks the applier's per-monitor picture for a few monitor sizes while the
// desktop is told about the change.
class MonitorAskingDesktop final : public DesktopSettings {
public:
    void SetRegistryString(const QString&, const QString&, const QString&,
                           const QString&) override {}
    // Plays the desktop's part: it asks for a picture per size, or records null images if no
    // function was set. The function is dropped afterwards, so each apply has to call
    // SetMonitorPicture again before this.
    int SystemParametersInfo(int, int, const QString&, int) override {
        shown.clear();
        for (const QSize size : sizes) {
            shown.append(picture ? picture(size) : QImage());
        }
        picture = {};
        return 1;
    }
    void SetMonitorPicture(MonitorPicture given) override { picture = std::move(given); }

    QVector<QSize> sizes;
    QVector<QImage> shown;
    MonitorPicture picture;
};

class MonitorWallpaperTest : public ::testing::Test {
protected:
    // The program of `t`, with its desktop replaced.
    std::unique_ptr<Program> ProgramWith(DesktopSettings& desktop) {
        // The desktop is passed by reference and must outlive the program, which is why the tests
        // declare it first.
        return std::make_unique<Program>(HomeDirectory(t.HomePath()),
                                         Services{t.prompter, t.pump, t.clock, t.random, t.timer,
                                                  t.end, desktop, t.screen, t.sound});
    }

    TestProgram t;
    ImagingControl lead1;
};

TEST_F(MonitorWallpaperTest, EachMonitorSizeGetsThePictureResizedForIt) {
    t.screen.size = kPrimary.size();
    MonitorAskingDesktop desktop;
    desktop.sizes = {kPrimary.size(), kSecond.size(), QSize(200, 300)};
    const auto program = ProgramWith(desktop);
    const QString picture = HalvesPicture(t, QSize(40, 20));
    // Styles 0 and 1 leave the picture at 40 x 20, and 2 takes the monitor's size exactly. Style 3
    // keeps the 2 : 1 shape and fits the width: 500 gives 500 x 250, and the 200 x 300 monitor
    // gets 200 x 100.
    const struct {
        qint16 style;
        QVector<QSize> sizes;
    } cases[] = {
        {0, {QSize(40, 20), QSize(40, 20), QSize(40, 20)}},
        {1, {QSize(40, 20), QSize(40, 20), QSize(40, 20)}},
        {2, {QSize(500, 400), QSize(300, 200), QSize(200, 300)}},
        {3, {QSize(500, 250), QSize(300, 150), QSize(200, 100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        ApplyWallpaper(*program, lead1, picture, c.style, 1);
        // Asserted before the loop, which indexes both lists together.
        ASSERT_EQ(desktop.shown.size(), c.sizes.size());
        for (int i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(desktop.shown[i].size(), c.sizes[i]) << "monitor " << i;
            // Two pixels from the left edge at middle height is inside the red half at every size
            // listed.
            EXPECT_EQ(desktop.shown[i].pixelColor(2, desktop.shown[i].height() / 2),
                      QColor(Qt::red));
        }
        // The bitmap and the imaging control keep the primary screen's picture.
        EXPECT_EQ(QImage(t.HomeFile(files::Wallpaper)).size(), c.sizes[0]);
        EXPECT_EQ(lead1.Bitmap().size(), c.sizes[0]);
    }
}

struct Sample {
    QPoint point;
    QColor colour;
};

class TwoMonitorRootTest : public MonitorWallpaperTest {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PROGRAM("Xvfb");
        SKIP_WITHOUT_PROGRAM("xrandr");
        // Reached only when both programs are installed, so an empty display here is a failure and
        // not a reason to skip.
        ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(server.SetMonitors({kPrimary, kSecond}));
        t.screen.size = kPrimary.size();
    }

    // Built before SetUp runs, so whether it started can only be checked there.
    XvfbServer server{kScreen};
};

// Allows 2 steps per channel for rounding while scaling; alpha is ignored.
bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2;
}

TEST_F(TwoMonitorRootTest, EachRandrMonitorShowsThePictureAsItAloneWould) {
    SessionDesktopSettings desktop(std::make_unique<X11RootWallpaper>(server.Display()));
    const auto program = ProgramWith(desktop);
    const QString picture = HalvesPicture(t, QSize(40, 20));
    const QColor red(Qt::red), blue(Qt::blue), black(Qt::black);
    // Style 0 puts the 40 x 20 picture at x 230 to 269 on the primary and 630 to 669 on the
    // second. In style 1 the primary's 500 pixels are 12.5 tiles, so tiling straight across would
    // show blue at x = 505, where a fresh start shows red. Style 3 leaves bands of (400 - 250) / 2
    // = 75 rows on the primary and 25 on the second.
    const struct {
        qint16 style;
        QVector<Sample> samples;
    } cases[] = {
        // Centred on each monitor's own middle.
        {0,
         {{{240, 200}, red},
          {{260, 200}, blue},
          {{250, 150}, black},
          {{640, 100}, red},
          {{660, 100}, blue},
          {{650, 60}, black}}},
        // Tiled from each monitor's own top left corner.
        {1, {{{5, 5}, red}, {{25, 5}, blue}, {{505, 5}, red}, {{525, 5}, blue}, {{545, 25}, red}}},
        // Stretched over each monitor whole.
        {2, {{{125, 200}, red}, {{375, 200}, blue}, {{575, 100}, red}, {{725, 100}, blue}}},
        // Fitted to each monitor's width, centred: black bands above and below.
        {3,
         {{{125, 40}, black},
          {{125, 200}, red},
          {{375, 200}, blue},
          {{575, 10}, black},
          {{575, 100}, red},
          {{725, 100}, blue},
          {{725, 190}, black}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        ApplyWallpaper(*program, lead1, picture, c.style, 1);
        // A message in the prompter means the apply ran into trouble, so the pixels are not worth
        // reading.
        ASSERT_TRUE(t.prompter.Messages().isEmpty());
        const QImage root = server.RootImage();
        ASSERT_EQ(root.size(), kScreen);
        for (const Sample& sample : c.samples) {
            const QColor shown = root.pixelColor(sample.point);
            EXPECT_TRUE(Near(shown, sample.colour))
                << "at " << sample.point.x() << "," << sample.point.y() << ": "
                << qPrintable(shown.name()) << " instead of " << qPrintable(sample.colour.name());
        }
        // Below the smaller monitor no monitor shows anything.
        EXPECT_EQ(root.pixelColor(650, 300), black);
    }
}

} // namespace
} // namespace murivista::test
