#pragma once

#include "platform/DesktopSettings.h"
#include "platform/desktop/WallpaperBackend.h"

#include <memory>

namespace murivista {

// The desktop values on a Linux session: TileWallpaper is kept until the
// wallpaper call hands the bitmap to the session's backend. Without a
// backend (no desktop we know) every wallpaper call is refused.
class SessionDesktopSettings final : public DesktopSettings {
public:
    explicit SessionDesktopSettings(std::unique_ptr<WallpaperBackend> backend);

    void SetRegistryString(const QString& root, const QString& subkey, const QString& valueName,
                           const QString& text) override;
    int SystemParametersInfo(int action, int parameter, const QString& path, int flags) override;
    void SetMonitorPicture(MonitorPicture picture) override;
    bool ReadsBitmapFile() const override;
    void SetMonitorLayout(MonitorLayout layout) override;
    bool PlacesPicturePerMonitor() const override;

private:
    std::unique_ptr<WallpaperBackend> backend_;
    QString tileWallpaper_;
    MonitorPicture monitorPicture_;
    MonitorLayout layout_;
};

} // namespace murivista
