#pragma once

#include "platform/FileSystem.h"
#include "render/WallpaperBitmap.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace murivista {

// What binds a note to the bitmap it was written for: the bitmap's size
// and a hash of its header and of blocks spread evenly over it, so that a
// bitmap put in its place is not shown for the picture.
struct BitmapSeal {
    qint64 size = 0;
    QByteArray hash;
    bool operator==(const BitmapSeal&) const = default;
};

// The seal of the open `bitmap`, read from its start; empty when it cannot
// be read.
std::optional<BitmapSeal> SealOf(QFile& bitmap);

// A wallpaper made ahead and left on disk at the end of a run, for the
// first change of the next one: what it was made of, the picture file as it
// was read, and the bitmap it left.
struct KeptWallpaper {
    WallpaperOrder order;
    FileStamp stamp;
    qint16 style = 0; // the style left for the desktop
    BitmapSeal bitmap;
    bool operator==(const KeptWallpaper&) const = default;
};

// Writes the note (a few lines of text); false when it could not be written.
bool WriteKeptWallpaperNote(const QString& notePath, const KeptWallpaper& kept);

// Reads the note and deletes it, so that it never outlives the bitmap it
// describes. Empty when there is none or it does not read as one.
std::optional<KeptWallpaper> TakeKeptWallpaperNote(const QString& notePath);

} // namespace murivista
