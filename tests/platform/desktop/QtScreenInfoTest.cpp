#include "platform/desktop/QtScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// A display scaled 2x: Qt's logical size is half the pixels the wallpaper covers.
TEST(QtScreenInfoTest, SizeIsInDevicePixels) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    static int argc = 1;
    static char name[] = "screen-info-test";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize logical = screen->geometry().size();
    ASSERT_FALSE(logical.isEmpty());
    EXPECT_EQ(QtScreenInfo().PrimaryScreenSize(), logical * 2);
}

} // namespace
} // namespace murivista::test
