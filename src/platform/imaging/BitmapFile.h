#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QImage>

namespace murivista {

// The picture as opaque RGB: transparent parts over white, as a file format
// without alpha shows them.
QImage OpaqueRgb(const QImage& picture);

// The picture reduced to a palette of at most 2^bits colours (bits 1, 4, 8),
// dithered where it has more.
QImage PaletteImage(const QImage& picture, int bits);

// A device-independent bitmap (BITMAPINFOHEADER, palette, bottom-up rows)
// at 1, 4, 8 or 24 bits per pixel, as the clipboard and metafiles carry it.
QByteArray DeviceIndependentBitmap(const QImage& picture, int bits);

// A Windows bitmap file: the file header followed by the DIB.
QByteArray WindowsBitmapFile(const QImage& picture, int bits);

// The same at 24 bits written to `path` atomically a row at a time, so a
// wallpaper never exists twice in memory as pixels and as file bytes.
SaveResult WriteWindowsBitmap24(const QImage& picture, const QString& path);

} // namespace murivista
