#pragma once

#include "platform/FileSystem.h"
#include "render/WallpaperBitmap.h"

#include <QString>
#include <optional>

namespace murivista {

// A wallpaper made ahead and left on disk at the end of a run, for the
// first change of the next one: what it was made of, and the picture file
// as it was read.
struct KeptWallpaper {
    WallpaperOrder order;
    FileStamp stamp;
    qint16 style = 0; // the style left for the desktop
    bool operator==(const KeptWallpaper&) const = default;
};

// Writes the note (a few lines of text); false when it could not be written.
bool WriteKeptWallpaperNote(const QString& notePath, const KeptWallpaper& kept);

// Reads the note and deletes it, so that it never outlives the bitmap it
// describes. Empty when there is none or it does not read as one.
std::optional<KeptWallpaper> TakeKeptWallpaperNote(const QString& notePath);

} // namespace murivista
