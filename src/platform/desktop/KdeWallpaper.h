#pragma once

#include "platform/DesktopSettings.h"
#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

#include <QDBusConnection>

namespace murivista {

// KDE Plasma 5 and 6: a script for the shell's scripting interface that
// gives every desktop the image wallpaper plugin with our picture. Where
// each monitor shows a picture of its own (or its part of one across all),
// each screen's picture is made for that monitor and handed over by a
// script of its own.
class KdeWallpaper final : public WallpaperBackend {
public:
    // `screen` tells the monitors, in monitor order, and their pixels.
    KdeWallpaper(QDBusConnection bus, const ScreenInfo& screen);
    bool Apply(const WallpaperRequest& request) override;
    bool PlacesPicturePerMonitor() const override { return true; }

    // The script for a picture file; the path is quoted as a JavaScript
    // string, whatever it contains.
    static QString Script(const QString& picturePath, bool tiled);
    // The script that gives a picture made for it to the desktops of one
    // screen: the `place`-th from the left (then from the top) of the
    // screens the shell has desktops on. A place the shell has no screen
    // for is left alone.
    static QString ScreenScript(const QString& picturePath, int place);

private:
    bool Evaluate(const QString& script);
    bool ApplyToEachScreen(const WallpaperRequest& request);

    QDBusConnection bus_;
    const ScreenInfo& screen_;
    WallpaperCopy copy_;
};

} // namespace murivista
