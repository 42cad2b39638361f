#pragma once

#include <QImage>
#include <QString>

namespace murivista {

// PNG copies of the wallpaper beside the bitmap, for desktops that cannot
// read Windows bitmaps or that keep showing a file they have already seen
// under the same name: the copies alternate between two names, so every
// change hands the desktop a path other than the one it shows. Written
// atomically.
class WallpaperCopy {
public:
    // Empty when the copy cannot be written.
    QString Write(const QString& bitmapPath, const QImage& image);
    // The bitmap itself, as a PNG.
    QString Write(const QString& bitmapPath);

private:
    QString NextName(const QString& bitmapPath);

    int lastUsed_ = 0; // 1 or 2; 0 before the first copy of this run
};

} // namespace murivista
