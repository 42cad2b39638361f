#pragma once

#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

namespace murivista {

// LXQt: pcmanfm-qt, which draws the LXQt desktop, run with its wallpaper
// options as separate arguments (no shell in between). It ignores a path it
// already shows, so it gets the alternating PNG copy.
class LxqtWallpaper final : public WallpaperBackend {
public:
    LxqtWallpaper() = default;
    bool Apply(const WallpaperRequest& request) override;

private:
    WallpaperCopy copy_;
};

} // namespace murivista
