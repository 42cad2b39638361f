#pragma once

#include "platform/DesktopSettings.h"
#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

#include <QStringList>

namespace murivista {

// Hyprland with hyprpaper, over hyprpaper's IPC socket. hyprpaper reads no
// Windows bitmaps and only fills or fits, so it gets a PNG of the whole
// primary screen with the picture already centred or tiled on it.
class HyprlandWallpaper final : public WallpaperBackend {
public:
    // The first of `socketPaths` that exists is used (the socket moved
    // between hyprpaper versions).
    HyprlandWallpaper(QStringList socketPaths, const ScreenInfo& screen);
    bool Apply(const WallpaperRequest& request) override;

private:
    QString Socket() const;

    QStringList socketPaths_;
    const ScreenInfo& screen_;
    WallpaperCopy copy_;
};

} // namespace murivista
