#pragma once

#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

#include <QStringList>

namespace murivista {

// sway and the wlroots compositors that speak its IPC: an "output NAME bg"
// command over the IPC socket for every output, each with a PNG copy of the
// picture as that output alone would show it, or of the output's own
// picture or part of one across all outputs, which swaybg shows.
//
// sway passes the file name of that command through shell word expansion,
// so a path with anything but plain characters in it is refused rather
// than handed over.
class SwayWallpaper final : public WallpaperBackend {
public:
    explicit SwayWallpaper(QString socketPath);
    bool Apply(const WallpaperRequest& request) override;
    bool PlacesPicturePerMonitor() const override { return true; }

    // Letters, digits and / . _ - + , @ % = only.
    static bool IsPlainPath(const QString& path);

private:
    QStringList CommandsForAll(const WallpaperRequest& request);
    QStringList CommandsForEachOutput(const WallpaperRequest& request);

    QString socketPath_;
    WallpaperCopy copy_;
};

} // namespace murivista
