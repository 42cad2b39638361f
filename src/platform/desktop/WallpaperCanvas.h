#pragma once

#include <QImage>
#include <QSize>

namespace murivista {

// The whole screen as the desktop shows the picture: centred on black (a
// larger picture cropped around its centre) or tiled from the top left.
QImage ComposeWallpaper(const QImage& picture, QSize screen, bool tiled);

} // namespace murivista
