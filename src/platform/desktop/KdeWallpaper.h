#pragma once

#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

#include <QDBusConnection>

namespace murivista {

// KDE Plasma 5 and 6: a script for the shell's scripting interface that
// gives every desktop the image wallpaper plugin with our picture.
class KdeWallpaper final : public WallpaperBackend {
public:
    explicit KdeWallpaper(QDBusConnection bus);
    bool Apply(const WallpaperRequest& request) override;

    // The script for a picture file; the path is quoted as a JavaScript
    // string, whatever it contains.
    static QString Script(const QString& picturePath, bool tiled);

private:
    QDBusConnection bus_;
    WallpaperCopy copy_;
};

} // namespace murivista
