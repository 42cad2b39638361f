#pragma once

#include <QImage>

namespace murivista {

// Pictures up to this many pixels are decoded whole and resized by Qt, whose
// smooth scaling (an area average going down, as feh's imlib2 does it) is
// several times faster than libvips' convolution; larger ones stream.
constexpr qint64 kMaxPixelsScaledWhole = qint64(1) << 25;

// The picture at exactly width x height, 32 bits a pixel; converted in
// place where Qt can. `opaque`: transparent parts over white, flattened in
// the picture's own buffer before resizing (the same as resizing
// premultiplied and flattening after, without the second picture).
QImage ScaledSmoothly(QImage picture, int width, int height, bool opaque = false);

// Transparent parts over white, as a format without alpha shows them.
QImage OverWhite(const QImage& picture);

} // namespace murivista
