#pragma once

#include "platform/desktop/WallpaperBackend.h"

#include <QByteArray>

namespace murivista {

// Any X11 window manager: the picture becomes the root window's background
// pixmap, placed on each RandR monitor as that monitor alone would show it
// (or each showing its own picture, or its part of one across them all), and is announced in
// _XROOTPMAP_ID and ESETROOT_PMAP_ID for compositors and pseudo-transparent programs, the way the
// classic root setters do it. The pixmap outlives the connection; the one an earlier change (of
// this program or another setter) left behind is released, so nothing piles up.
class X11RootWallpaper final : public WallpaperBackend {
public:
    // An empty display name means $DISPLAY.
    explicit X11RootWallpaper(QByteArray displayName = {});
    bool Apply(const WallpaperRequest& request) override;
    bool ReadsBitmapFile() const override { return false; }
    bool PlacesPicturePerMonitor() const override { return true; }

private:
    QByteArray displayName_;
};

} // namespace murivista
