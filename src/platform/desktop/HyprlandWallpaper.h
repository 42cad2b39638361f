#pragma once

#include "platform/DesktopSettings.h"
#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

#include <QStringList>

namespace murivista {

struct HyprlandMonitor {
    QString name;
    QSize size;  // in its own pixels, turned as it is mounted
    QRect place; // in Hyprland's layout, logical pixels
};

// Hyprland with hyprpaper, over hyprpaper's IPC socket. hyprpaper reads no
// Windows bitmaps and only fills or fits, so every monitor Hyprland lists
// gets a PNG of its whole size with the picture already placed on it as
// that monitor alone would show it, or its own picture, or its part of one
// across all monitors; without that list, every monitor gets the primary
// screen's.
class HyprlandWallpaper final : public WallpaperBackend {
public:
    // The first of `instanceDirectories` (hypr/$HYPRLAND_INSTANCE_SIGNATURE
    // under the runtime directory or /tmp: it moved between versions) that
    // holds hyprpaper's socket is used.
    HyprlandWallpaper(QStringList instanceDirectories, const ScreenInfo& screen);
    bool Apply(const WallpaperRequest& request) override;
    bool PlacesPicturePerMonitor() const override { return true; }

private:
    QVector<QImage> Pictures(const WallpaperRequest& request, const QImage& bitmap,
                             const QList<HyprlandMonitor>& monitors) const;
    QString InstanceDirectory() const;
    QList<HyprlandMonitor> Monitors(const QString& directory) const;
    bool Show(const QString& socket, const QString& monitor, const QString& copy);

    QStringList instanceDirectories_;
    const ScreenInfo& screen_;
    WallpaperCopy copy_;
};

} // namespace murivista
