#pragma once

#include "platform/DesktopSettings.h"

#include <QString>

namespace murivista {

// What the desktop is asked to show: the bitmap the program wrote, centred
// or tiled (stretching and fitting were already done by the program, for
// the primary screen). Backends that place the picture on each monitor
// themselves ask `monitorPicture` for it, when there is one.
struct WallpaperRequest {
    QString bitmapPath;
    bool tiled = false;
    MonitorPicture monitorPicture = {};
    MonitorLayout layout = {};
};

// One desktop family's way of making a file the wallpaper.
class WallpaperBackend {
public:
    virtual ~WallpaperBackend() = default;
    // True when the desktop took the wallpaper.
    virtual bool Apply(const WallpaperRequest& request) = 0;
    // False when a request with a monitor picture never reads its file.
    virtual bool ReadsBitmapFile() const { return true; }
    // True when it follows the request's layout.
    virtual bool PlacesPicturePerMonitor() const { return false; }
};

} // namespace murivista
