#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <future>

namespace murivista {

class ImagingControl;

// What one change shows, in plain values: the picture file (its stored path
// trimmed), its style and frame, and the screen it is made for.
struct WallpaperOrder {
    QString path;
    qint16 style = 0;
    qint16 page = 1;
    QSize screen;
    bool operator==(const WallpaperOrder&) const = default;
};

// The picture made for the desktop: the pixels of the bitmap file and the
// style left for the desktop once stretching and fitting are done.
struct WallpaperPixels {
    QImage bitmap;
    qint16 style = 0;
};

// Loads the order's picture into `control` and resizes it for its style:
// "Stretched To Fit" to the screen, "Scale To Fit" with its longer side to
// the screen's matching side. Throws ImagingError when it cannot be read.
WallpaperPixels MakeWallpaperPixels(ImagingControl& control, const WallpaperOrder& order);

// Writes the pixels as a 24-bit Windows bitmap. Throws ImagingError.
void WriteWallpaperBitmap(const WallpaperPixels& pixels, const QString& bitmapPath);

// The same on a picture worker, ahead of other work there, while the caller
// goes on; the future tells whether the bitmap was written.
std::future<bool> WriteWallpaperBitmapMeanwhile(const WallpaperPixels& pixels,
                                                const QString& bitmapPath);

} // namespace murivista
