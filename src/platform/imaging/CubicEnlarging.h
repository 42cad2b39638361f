#pragma once

#include <QImage>

namespace murivista {

// `picture` enlarged to exactly width x height (neither below its own side,
// not both equal to them) with the interpolation libvips' resize enlarges
// with: cubic (Catmull-Rom), edges repeated, sample n of the result taken at
// n / scale - 0.5 of the picture, transparency premultiplied where both sides
// change (as libvips' thumbnail does it). One axis at a
// time, so the horizontal pass runs on the picture's own rows only: a small
// picture filling the screen costs a few milliseconds instead of the
// interpolation of every pixel in two dimensions.
// Comes as RGB32, or with alpha ARGB32 (premultiplied where it was), the
// layout the screen and the painter take. Null when memory runs out.
QImage EnlargedCubic(const QImage& picture, int width, int height);

} // namespace murivista
