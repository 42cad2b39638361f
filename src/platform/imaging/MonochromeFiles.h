#pragma once

#include <QByteArray>
#include <QImage>

namespace murivista {

// Black-and-white formats, dithered from the picture; set bits are black.

// MacPaint: always 576 x 720; the picture sits at the top left, cropped to
// that page, the rest white.
QByteArray MacPaintFile(const QImage& picture);

// GEM IMG, one plane, uncompressed bit strings.
QByteArray GemImageFile(const QImage& picture);

} // namespace murivista
