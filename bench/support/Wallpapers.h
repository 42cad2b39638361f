#pragma once

#include <QString>
#include <vector>

namespace murivista::bench {

// One kind of real wallpaper and whether the reference setters read it.
struct WallpaperKind {
    QString name;
    bool xwallpaperReads = true;
};

struct Wallpaper {
    QString path;
    int kind = 0; // index into WallpaperKinds()
};

const std::vector<WallpaperKind>& WallpaperKinds();

// Copies of the wallpapers of Debian's mate-backgrounds and gnome-backgrounds
// into `directory`: JPEGs up to 1920 and of 2560 pixels, the large
// photographs, PNGs with and without transparency, WebP, SVG, and 5120 x 2880
// RGBA PNGs drawn from the GNOME drawings, 8000 x 8000 JPEGs blown up from
// the photographs and 256 x 256 WebPs cut down from GNOME's, one of each kind
// in turn. Exits
// when the packages are missing.
std::vector<Wallpaper> CopyWallpapers(const QString& directory);

// Marks the file as written now, as an editor saving it again would.
void Touch(const QString& path);

} // namespace murivista::bench
