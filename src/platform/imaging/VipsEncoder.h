#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace murivista {

// The kinds of file libvips writes here.
enum class VipsSave { Jpeg, TiffLzw, TiffJpeg, Png, WebP, Magick };

// `picture` as a file of kind `kind` (Magick: in ImageMagick's format
// `magickFormat`, "PCX", "SUN", ...) at `bitsPerPixel`, JPEG and WebP at
// libvips quality `quality` (1 to 100). Pictures are written as they come:
// formats without transparency are handed opaque ones. Empty, with the
// reason in `error`, when libvips fails. Part of the imaging module.
QByteArray EncodePicture(const QImage& picture, VipsSave kind, const QByteArray& magickFormat,
                         int bitsPerPixel, int quality, QString& error);

} // namespace murivista
