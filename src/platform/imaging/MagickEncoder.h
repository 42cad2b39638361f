#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace murivista {

// `picture` as a file in ImageMagick's format `magickFormat` ("PCX", "PSD",
// ...), at 8 bits a channel and never as a palette: 24 bits per pixel for an
// opaque picture. Empty, with ImageMagick's reason in `error`, when it
// fails. Part of the imaging module.
QByteArray EncodeWithMagick(const QImage& picture, const QByteArray& magickFormat, QString& error);

} // namespace murivista
