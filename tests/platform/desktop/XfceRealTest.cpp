/*
 * Runs the Xfce backend against a real xfconfd, at two depths. The first tests create backdrop
 * properties themselves with xfconf-query, apply a wallpaper and read the stored values back. The
 * later ones start xfdesktop as well, wait until it has listed a monitor, and look at the pixels
 * of the root window. A red and blue picture of 40 x 20 on a 320 x 240 screen makes centred and
 * tiled tell apart at a few points, so the sizes and those points must change together.
 */
#include "DesktopSession.h"
#include "platform/desktop/XfceWallpaper.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

namespace murivista::test {
namespace {

constexpr QSize kScreen(320, 240);
const QString kChannel = QStringLiteral("xfce4-desktop");
// The two differ in monitor and in workspace, so writing under one fixed path would not reach
// both.
const QString kMonitor1 = QStringLiteral("/backdrop/screen0/monitorHDMI-1/workspace0");
const QString kMonitor2 = QStringLiteral("/backdrop/screen0/monitoreDP-1/workspace1");

// The real xfconfd, started by the session's bus, read back by xfconf-query.
class XfceRealTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PROGRAM("xfconf-query");
        ASSERT_TRUE(session.IsUp()) << "the session did not start";
        bitmap =
            WriteBitmap(session.File(QStringLiteral("murivista.bmp")), HalvesImage(QSize(40, 20)));
    }

    // Tells only whether the command succeeded; what it printed is dropped.
    bool Query(const QStringList& arguments) const {
        return session
            .Run(QStringLiteral("xfconf-query"),
                 QStringList{QStringLiteral("-c"), kChannel} + arguments)
            .has_value();
    }
    // The trim removes the newline that ends the output. Two properties that cannot be read both
    // give "(none)" and so compare equal.
    QString Value(const QString& property) const {
        const auto value =
            session.Run(QStringLiteral("xfconf-query"),
                        {QStringLiteral("-c"), kChannel, QStringLiteral("-p"), property});
        return value ? QString::fromUtf8(value->trimmed()) : QStringLiteral("(none)");
    }
    // Empty on failure, which a caller waiting for an entry takes as not listed yet.
    QByteArray Listed() const {
        return session
            .Run(QStringLiteral("xfconf-query"),
                 {QStringLiteral("-c"), kChannel, QStringLiteral("-l")})
            .value_or(QByteArray());
    }
    // What xfconf holds and the screen shows, for a failure's message.
    std::string Shown() {
        const QImage root = session.Screen().RootImage();
        QString text = QString::fromUtf8(
            session
                .Run(QStringLiteral("xfconf-query"),
                     {QStringLiteral("-c"), kChannel, QStringLiteral("-l"), QStringLiteral("-v")})
                .value_or("(xfconf-query failed)"));
        // The first two points are the red and blue ones of the centred check, the last three
        // those of the tiled check.
        for (const QPoint point : {QPoint(150, 120), QPoint(170, 120), QPoint(285, 205),
                                   QPoint(305, 205), QPoint(5, 45)}) {
            // A capture that failed or came out too small prints a dash, as reading a pixel
            // outside the image is not valid.
            text += QStringLiteral("\n%1,%2: %3")
                        .arg(point.x())
                        .arg(point.y())
                        .arg(root.rect().contains(point) ? QColor(root.pixel(point)).name()
                                                         : QStringLiteral("-"));
        }
        // Tells a wrong picture from an xfdesktop that is no longer there to draw one.
        text += session.IsRunning(QStringLiteral("xfdesktop"))
                    ? QStringLiteral("\nxfdesktop runs")
                    : QStringLiteral("\nxfdesktop has ended");
        return (text + QStringLiteral("\n") + session.Log(QStringLiteral("xfdesktop")))
            .toStdString();
    }
    // With -n xfconf-query creates a property that does not exist yet, which needs its type from
    // -t.
    bool Create(const QString& property, const QString& type, const QString& value) const {
        return Query({QStringLiteral("-p"), property, QStringLiteral("-n"), QStringLiteral("-t"),
                      type, QStringLiteral("-s"), value});
    }

    DesktopSession session{kScreen};
    QString bitmap;
};

TEST_F(XfceRealTest, XfconfdHoldsTheCopyAndStyleOfEveryListedMonitorAndWorkspace) {
    const QString old = QStringLiteral("/usr/share/backgrounds/xfce/xfce-shapes.svg");
    ASSERT_TRUE(Create(kMonitor1 + QStringLiteral("/last-image"), QStringLiteral("string"), old));
    ASSERT_TRUE(Create(kMonitor2 + QStringLiteral("/last-image"), QStringLiteral("string"), old));
    // Only the second monitor starts with a style, so the backend has to create the first one's
    // and overwrite this 5.
    ASSERT_TRUE(Create(kMonitor2 + QStringLiteral("/image-style"), QStringLiteral("int"),
                       QStringLiteral("5")));
    // One backend serves both changes, so that the second has to move on to another copy.
    XfceWallpaper backend(session.Bus());
    QStringList shown;
    for (const bool tiled : {false, true}) {
        SCOPED_TRACE(tiled ? "tiled" : "centred");
        ASSERT_TRUE(backend.Apply({bitmap, tiled}));
        const QString copy = Value(kMonitor1 + QStringLiteral("/last-image"));
        for (const QString& monitor : {kMonitor1, kMonitor2}) {
            // xfdesktop's styles: 1 centred, 2 tiled.
            EXPECT_EQ(Value(monitor + QStringLiteral("/image-style")),
                      tiled ? QStringLiteral("2") : QStringLiteral("1"));
            EXPECT_EQ(Value(monitor + QStringLiteral("/last-image")), copy);
        }
        // Also catches a "(none)" that both monitors share, since no image loads from it.
        EXPECT_EQ(QImage(copy), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
        shown.append(copy);
    }
    // With the same path twice, last-image would keep its value and only the file behind it would
    // change.
    EXPECT_NE(shown[0], shown[1]);
}

// Nothing is created in the channel first, so there is no backdrop to write to. The second
// connection names a bus that was never connected.
TEST_F(XfceRealTest, XfconfdWithNoMonitorListedOrNoBusRefuses) {
    EXPECT_FALSE(XfceWallpaper(session.Bus()).Apply({bitmap, false}));
    EXPECT_FALSE(XfceWallpaper(QDBusConnection(QStringLiteral("no bus"))).Apply({bitmap, false}));
}

// The middle of the screen as a centred 40 x 20 halves picture shows it.
bool ShowsHalvesCentred(const QImage& root) {
    // The middle is 160,120, so the picture covers x 140 to 179 and y 110 to 129. The points are
    // 150,120 in the red half, 170,120 in the blue half, and 160,105, five rows above the picture,
    // where tiles from the corner would be red (160 is 4 x 40).
    const QPoint middle(kScreen.width() / 2, kScreen.height() / 2);
    return root.size() == kScreen && root.pixel(middle + QPoint(-10, 0)) == qRgb(255, 0, 0) &&
           root.pixel(middle + QPoint(10, 0)) == qRgb(0, 0, 255) &&
           root.pixel(middle + QPoint(0, -15)) != qRgb(255, 0, 0);
}

// Tiles from the top left corner: red then blue every 40 pixels.
bool ShowsHalvesTiled(const QImage& root) {
    // 305 is 7 x 40 + 25, in a tile's blue right half; 285 is 7 x 40 + 5, in its red left half.
    // Row 45 lies in the third row of tiles. A centred picture reaches none of the three points.
    return root.size() == kScreen && root.pixel(305, 205) == qRgb(0, 0, 255) &&
           root.pixel(285, 205) == qRgb(255, 0, 0) && root.pixel(5, 45) == qRgb(255, 0, 0);
}

// Creates no backdrop property itself: the monitors come from xfdesktop. The wait in SetUp is
// needed because the backend refuses while none is listed.
class XfdesktopTest : public XfceRealTest {
protected:
    void SetUp() override {
        XfceRealTest::SetUp();
        SKIP_WITHOUT_PROGRAM("xfdesktop");
        // No icons on the desktop to hide the picture.
        ASSERT_TRUE(Create(QStringLiteral("/desktop-icons/style"), QStringLiteral("int"),
                           QStringLiteral("0")));
        ASSERT_TRUE(
            session.Start(QStringLiteral("xfdesktop"), {QStringLiteral("--sm-client-disable"),
                                                        QStringLiteral("--disable-wm-check")}));
        // xfdesktop lists the monitors it draws once it runs.
        ASSERT_TRUE(WaitUntil([&] { return Listed().contains("/last-image"); }))
            << "xfdesktop listed no monitor";
    }
};

// One change each: xfdesktop 4.18 can crash when a change cuts short the
// loading of the picture an earlier change asked for.
TEST_F(XfdesktopTest, XfdesktopDrawsTheWallpaperCentred) {
    // The backend is gone once this statement ends, so the picture has to appear from the stored
    // properties and the copy alone.
    ASSERT_TRUE(XfceWallpaper(session.Bus()).Apply({bitmap, false}));
    EXPECT_TRUE(RootShowsWithin(session.Screen(), ShowsHalvesCentred)) << Shown();
}

// The same bitmap as in the centred test, so only the tiled flag accounts for the different
// screen.
TEST_F(XfdesktopTest, XfdesktopDrawsTheWallpaperTiled) {
    ASSERT_TRUE(XfceWallpaper(session.Bus()).Apply({bitmap, true}));
    EXPECT_TRUE(RootShowsWithin(session.Screen(), ShowsHalvesTiled)) << Shown();
}

} // namespace
} // namespace murivista::test
