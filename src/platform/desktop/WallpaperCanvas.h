#pragma once

#include "platform/desktop/WallpaperBackend.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QVector>

namespace murivista {

// The whole screen as the desktop shows the picture: centred on black (a
// larger picture cropped around its centre) or tiled from the top left.
QImage ComposeWallpaper(const QImage& picture, QSize screen, bool tiled);

// What a monitor of that size shows for `request`: its own picture, when the
// request can make one, else `bitmap`, centred or tiled. Null when its
// picture cannot be made.
QImage ComposeMonitor(const WallpaperRequest& request, const QImage& bitmap, QSize monitor);

// A screen of `size` whose monitors (parts of it, in its pixels, in monitor
// order) each show the wallpaper as they alone would, or as the request's
// layout has them; what no monitor covers stays black. Null when a
// monitor's picture cannot be made.
QImage ComposeMonitors(const WallpaperRequest& request, const QImage& bitmap, QSize size,
                       const QVector<QRect>& monitors);

} // namespace murivista
