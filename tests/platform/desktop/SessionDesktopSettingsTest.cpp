/*
 * Makes the two Windows calls, a registry write and SystemParametersInfo, and checks the wallpaper
 * request that reaches the backend. A registry write sends no request; it sets the mode that the
 * next wallpaper call carries. The settings object owns its backend, while the recorded requests
 * stay in a vector of the test, where they can be inspected after each call.
 */
#include "platform/desktop/SessionDesktopSettings.h"

#include <QImage>
#include <QVector>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// Holds a reference to the caller's vector, so the vector must be declared before the settings
// object that owns this backend. A request is recorded even when `accept` is false and Apply
// refuses it.
class RecordingBackend final : public WallpaperBackend {
public:
    explicit RecordingBackend(QVector<WallpaperRequest>& requests, bool accept)
        : requests_(requests), accept_(accept) {}
    bool Apply(const WallpaperRequest& request) override {
        requests_.append(request);
        return accept_;
    }

private:
    QVector<WallpaperRequest>& requests_;
    bool accept_;
};

const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");
const QString kKey = QStringLiteral("Control Panel\\desktop");

TEST(SessionDesktopSettingsTest, TileWallpaperValueDecidesTheMode) {
    QVector<WallpaperRequest> requests;
    SessionDesktopSettings desktop(std::make_unique<RecordingBackend>(requests, true));
    // The cases share one object and run in order, each starting from the mode the last one left.
    // The fourth and fifth expect tiled although their text is "0": the third switched it on, and
    // their value or key must not switch it off.
    const struct {
        QString root, key, name, text;
        bool tiled;
    } cases[] = {
        {kRoot, kKey, QStringLiteral("TileWallpaper"), QStringLiteral("1"), true},
        {kRoot, kKey, QStringLiteral("TileWallpaper"), QStringLiteral("0"), false},
        // Registry names are case-insensitive.
        {QStringLiteral("hkey_current_user"), QStringLiteral("control panel\\Desktop"),
         QStringLiteral("tilewallpaper"), QStringLiteral("1"), true},
        // Other values and keys leave the mode alone.
        {kRoot, kKey, QStringLiteral("WallpaperStyle"), QStringLiteral("0"), true},
        {kRoot, QStringLiteral("Control Panel\\Colors"), QStringLiteral("TileWallpaper"),
         QStringLiteral("0"), true},
    };
    for (const auto& c : cases) {
        desktop.SetRegistryString(c.root, c.key, c.name, c.text);
        EXPECT_EQ(desktop.SystemParametersInfo(SPI_SETDESKWALLPAPER, 1, QStringLiteral("/h/w.bmp"),
                                               SPIF_UPDATEINIFILE | SPIF_SENDCHANGE),
                  1);
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.last().tiled, c.tiled) << qPrintable(c.name + QLatin1Char('=') + c.text);
        EXPECT_EQ(requests.last().bitmapPath, QStringLiteral("/h/w.bmp"));
    }
}

TEST(SessionDesktopSettingsTest, RefusalsReachTheCaller) {
    QVector<WallpaperRequest> requests;
    SessionDesktopSettings refusing(std::make_unique<RecordingBackend>(requests, false));
    EXPECT_EQ(refusing.SystemParametersInfo(SPI_SETDESKWALLPAPER, 1, QStringLiteral("/w.bmp"), 3),
              0);

    SessionDesktopSettings accepting(std::make_unique<RecordingBackend>(requests, true));
    // The backend would accept, so the 0 comes from the action, which is not SPI_SETDESKWALLPAPER.
    EXPECT_EQ(accepting.SystemParametersInfo(21, 1, QStringLiteral("/w.bmp"), 3), 0);
    // Both backends write to the same vector; its one entry is the request refused above.
    EXPECT_EQ(requests.size(), 1); // only the wallpaper action reaches a desktop

    // A null backend is a valid state: the call returns 0 as for a refusal.
    SessionDesktopSettings noDesktop(nullptr);
    EXPECT_EQ(noDesktop.SystemParametersInfo(SPI_SETDESKWALLPAPER, 1, QStringLiteral("/w.bmp"), 3),
              0);
}

TEST(SessionDesktopSettingsTest, MonitorPictureReachesTheNextWallpaperCallOnly) {
    QVector<WallpaperRequest> requests;
    SessionDesktopSettings desktop(std::make_unique<RecordingBackend>(requests, true));
    desktop.SetMonitorPicture([](QSize monitor) { return QImage(monitor, QImage::Format_RGB32); });
    desktop.SystemParametersInfo(SPI_SETDESKWALLPAPER, 1, QStringLiteral("/w.bmp"), 3);
    // The same call again, with no new SetMonitorPicture: the first call has used the picture up.
    desktop.SystemParametersInfo(SPI_SETDESKWALLPAPER, 1, QStringLiteral("/w.bmp"), 3);
    ASSERT_EQ(requests.size(), 2);
    ASSERT_TRUE(requests[0].monitorPicture);
    // The request carries the function, not a finished picture, so the receiver chooses the size:
    // 30x20 asked, 30x20 returned.
    EXPECT_EQ(requests[0].monitorPicture(QSize(30, 20)).size(), QSize(30, 20));
    EXPECT_FALSE(requests[1].monitorPicture);
}

} // namespace
} // namespace murivista::test
