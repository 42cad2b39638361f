#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace murivista {

// Black-and-white formats, dithered from the picture; set bits are black.

// MacPaint: always 576 x 720; the picture sits at the top left, cropped to
// that page, the rest white.
QByteArray MacPaintFile(const QImage& picture);

// GEM IMG, one plane, uncompressed bit strings.
QByteArray GemImageFile(const QImage& picture);

struct GemImageHeader {
    int width = 0;
    int height = 0;
    int planes = 0;
};

// The header of a one-plane GEM IMG file; nullopt when it is not one.
std::optional<GemImageHeader> ReadGemImageHeader(const QByteArray& file);

// The picture of a one-plane GEM IMG file (every kind of run it may hold);
// null when the file is damaged or larger than `maxPixels`.
QImage ReadGemImage(const QByteArray& file, qint64 maxPixels);

} // namespace murivista
