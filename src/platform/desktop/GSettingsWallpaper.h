#pragma once

#include "platform/desktop/WallpaperBackend.h"
#include "platform/desktop/WallpaperCopy.h"

namespace murivista {

// Where a GSettings desktop keeps its wallpaper.
struct GSettingsProfile {
    const char* schema;
    const char* pictureKey;
    bool pictureIsUri;          // a file:// URI rather than a plain path
    const char* darkPictureKey; // the dark-style picture, when the schema has it
    const char* optionsKey;     // "centered" or "wallpaper" (tiled)
};

inline constexpr GSettingsProfile kGnomeProfile{"org.gnome.desktop.background", "picture-uri", true,
                                                "picture-uri-dark", "picture-options"};
inline constexpr GSettingsProfile kCinnamonProfile{"org.cinnamon.desktop.background", "picture-uri",
                                                   true, nullptr, "picture-options"};
inline constexpr GSettingsProfile kMateProfile{"org.mate.background", "picture-filename", false,
                                               nullptr, "picture-options"};

// GNOME (and Ubuntu, Budgie, Unity, Pantheon), Cinnamon and MATE. The schema
// is looked up first: a desktop whose schema is not installed refuses
// instead of aborting the program the way GSettings does. The desktop gets
// a PNG copy, which every version of its image loader reads.
class GSettingsWallpaper final : public WallpaperBackend {
public:
    explicit GSettingsWallpaper(const GSettingsProfile& profile);
    bool Apply(const WallpaperRequest& request) override;

private:
    GSettingsProfile profile_;
    WallpaperCopy copy_;
};

} // namespace murivista
