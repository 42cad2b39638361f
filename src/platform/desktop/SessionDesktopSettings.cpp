/*
 * Gathers the values set ahead of a wallpaper call and hands them to the session's backend as one
 * request. The tiling text stays for later calls, while the monitor picture and the layout are
 * used up by the next SystemParametersInfo call and must be set again before another.
 */
#include "platform/desktop/SessionDesktopSettings.h"

#include "platform/desktop/DesktopValues.h"

#include <utility>

namespace murivista {

SessionDesktopSettings::SessionDesktopSettings(std::unique_ptr<WallpaperBackend> backend)
    : backend_(std::move(backend)) {}

void SessionDesktopSettings::SetRegistryString(const QString& root, const QString& subkey,
                                               const QString& valueName, const QString& text) {
    // Registry names are case-insensitive; only the tiling value means
    // anything to a Linux desktop.
    const bool desktopKey = root.compare(desktop::CurrentUser, Qt::CaseInsensitive) == 0 &&
                            subkey.compare(desktop::DesktopKey, Qt::CaseInsensitive) == 0;
    if (desktopKey && valueName.compare(desktop::TileWallpaper, Qt::CaseInsensitive) == 0) {
        tileWallpaper_ = text;
    }
}

void SessionDesktopSettings::SetMonitorPicture(MonitorPicture picture) {
    monitorPicture_ = std::move(picture);
}

void SessionDesktopSettings::SetMonitorLayout(MonitorLayout layout) {
    layout_ = std::move(layout);
}

bool SessionDesktopSettings::PlacesPicturePerMonitor() const {
    return backend_ && backend_->PlacesPicturePerMonitor();
}

bool SessionDesktopSettings::ReadsBitmapFile() const {
    // Without a backend this is true, whereas PlacesPicturePerMonitor is false.
    return !backend_ || backend_->ReadsBitmapFile();
}

int SessionDesktopSettings::SystemParametersInfo(int action, int, const QString& path, int) {
    // What it was given describes this call's picture and no later one.
    MonitorPicture monitorPicture = std::exchange(monitorPicture_, {});
    // Both are emptied before the checks below, so a refused call uses them up too.
    MonitorLayout layout = std::exchange(layout_, {});
    if (action != SPI_SETDESKWALLPAPER || !backend_) {
        return 0;
    }
    // Only the exact text "1" tiles; a value never set does not.
    const WallpaperRequest request{path, tileWallpaper_ == QStringLiteral("1"),
                                   std::move(monitorPicture), std::move(layout)};
    return backend_->Apply(request) ? 1 : 0;
}

} // namespace murivista
