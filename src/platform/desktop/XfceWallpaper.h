#pragma once

#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

#include <QDBusConnection>

namespace murivista {

// Xfce: xfdesktop's backdrop properties in xfconf, over D-Bus. Every
// monitor and workspace xfconf lists gets the picture; with none listed
// there is nowhere to put it and the change is refused.
class XfceWallpaper final : public WallpaperBackend {
public:
    explicit XfceWallpaper(QDBusConnection bus);
    bool Apply(const WallpaperRequest& request) override;

private:
    QDBusConnection bus_;
    WallpaperCopy copy_;
};

} // namespace murivista
