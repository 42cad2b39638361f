#pragma once

#include <QFile>
#include <QString>
#include <memory>

namespace murivista {

// The files the program derives and keeps in its home (the wallpaper
// bitmaps, the kept wallpaper's note, thumbnails) are never taken on trust:
// they are opened without following a symbolic link, only when they are
// regular files, and without waiting on a FIFO or device put in their place.
// Folders.wal and config.cfg are the user's and may be links.

// The file open for reading; null when there is none or it is not one of
// the program's own kind.
std::unique_ptr<QFile> OpenOwnFile(const QString& path);

// `path` itself is a regular file, not a link to one.
bool IsOwnFile(const QString& path);

} // namespace murivista
