/*
 * Checks the LXQt backend against a real pcmanfm-qt desktop by looking at the pixels it draws. The
 * fixture brings up a private session and a half red, half blue bitmap; the test starts the
 * desktop, waits for its bus name, applies the picture and polls the root window.
 */
#include "DesktopSession.h"
#include "platform/desktop/LxqtWallpaper.h"
#include "support/Waiting.h"

#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

constexpr QSize kScreen(320, 240);

bool IsRed(QRgb pixel) {
    return pixel == qRgb(255, 0, 0);
}
bool IsBlue(QRgb pixel) {
    return pixel == qRgb(0, 0, 255);
}

// The desktop of pcmanfm-qt (LXQt's) on an Xvfb; the backend's own
// pcmanfm-qt hands it the change over the session's bus.
class LxqtRealTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PROGRAM("pcmanfm-qt");
        ASSERT_TRUE(session.IsUp()) << "the session did not start";
        // The backend's pcmanfm-qt is started by this process: it lives in
        // the session too.
        const QProcessEnvironment environment = session.Environment();
        // The whole environment is copied into this process before the backend exists, so what the
        // backend launches finds the session's display, home and bus.
        for (const QString& name : environment.keys()) {
            qputenv(name.toLocal8Bit().constData(), environment.value(name).toLocal8Bit());
        }
        bitmap =
            WriteBitmap(session.File(QStringLiteral("murivista.bmp")), HalvesImage(QSize(40, 20)));
    }

    DesktopSession session{kScreen};
    QString bitmap;
};

TEST_F(LxqtRealTest, PcmanfmQtDesktopDrawsTheWallpaperCentredThenTiled) {
    ASSERT_TRUE(session.Start(QStringLiteral("pcmanfm-qt"), {QStringLiteral("--desktop")}));
    const QDBusConnection bus = session.Bus();
    // The change travels over the bus, so the desktop must own its name before Apply is called.
    ASSERT_TRUE(WaitUntil([&] {
        return bus.interface()->isServiceRegistered(QStringLiteral("org.pcmanfm.PCManFM")).value();
    })) << "pcmanfm-qt --desktop did not come up";

    LxqtWallpaper backend;
    ASSERT_TRUE(backend.Apply({bitmap, false}));
    EXPECT_TRUE(RootShowsWithin(session.Screen(), [](const QImage& root) {
        // Centred, the 40x20 picture covers x 140 to 179 and y 110 to 129: 150 is in its red half,
        // 170 in its blue half, and row 100 lies above it.
        return root.size() == kScreen && IsRed(root.pixel(150, 120)) &&
               IsBlue(root.pixel(170, 120)) && !IsRed(root.pixel(150, 100));
    })) << "the desktop does not show the picture centred";

    ASSERT_TRUE(backend.Apply({bitmap, true}));
    EXPECT_TRUE(RootShowsWithin(session.Screen(), [](const QImage& root) {
        // Tiles repeat every 40x20 pixels: 285 and 5 fall on column 5, which is red, and 305 on
        // column 25, which is blue.
        return root.size() == kScreen && IsRed(root.pixel(285, 205)) &&
               IsBlue(root.pixel(305, 205)) && IsRed(root.pixel(5, 45));
    })) << "the desktop does not show the picture tiled";
}

} // namespace
} // namespace murivista::test
