#pragma once

#include <QImage>
#include <QString>
#include <vips/vips8>

namespace murivista {

// Starts libvips once per process; safe to call from every entry point.
void EnsureVips();

// 8-bit sRGB pixels of a libvips image as a QImage: grey, RGB or RGBA.
// Computes the image (decodes it) now.
QImage ToQImage(const vips::VImage& image);

// A libvips image holding a copy of the picture's pixels (RGB or RGBA).
vips::VImage ToVImage(const QImage& picture);

// The text of the last libvips error, cleared.
QString TakeVipsError(const vips::VError& error);

} // namespace murivista
