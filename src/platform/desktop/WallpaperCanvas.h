#pragma once

#include "platform/desktop/WallpaperBackend.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QVector>
#include <optional>

namespace murivista {

// The whole screen as the desktop shows the picture: centred on black (a
// larger picture cropped around its centre) or tiled from the top left.
QImage ComposeWallpaper(const QImage& picture, QSize screen, bool tiled);

// What a monitor of that size shows for `request`: its own picture, when the
// request can make one, else `bitmap`, centred or tiled. Null when its
// picture cannot be made.
QImage ComposeMonitor(const WallpaperRequest& request, const QImage& bitmap, QSize monitor);

// Monitor `index`'s (in monitor order) own wallpaper of that size, where the
// request's layout gives it one: null when it cannot be made at that size.
// None when the layout gives it none.
std::optional<QImage> OwnMonitorPicture(const WallpaperRequest& request, qsizetype index,
                                        QSize monitor);

// Paints into `screen` (a 32- or 16-bit image of the whole screen) what its
// monitors (parts of it, in its pixels, in monitor order) show: each the
// wallpaper as it alone would, or as the request's layout has it; what no
// monitor covers is black. Every pixel is written once, so `screen` may hold
// anything before. False when a monitor's picture cannot be made.
bool PaintMonitors(QImage& screen, const WallpaperRequest& request, const QImage& bitmap,
                   const QVector<QRect>& monitors);

} // namespace murivista
