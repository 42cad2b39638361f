#pragma once

#include <QByteArray>
#include <QImage>

namespace murivista {

// A placeable Windows metafile that draws the picture as one 24-bit
// device-independent bitmap (StretchDIBits). Sides up to 32767 pixels.
QByteArray WindowsMetafile(const QImage& picture);

} // namespace murivista
