#pragma once

#include "engine/MonitorRotation.h"
#include "platform/DesktopSettings.h"
#include "render/WallpaperBitmap.h"

#include <QRect>
#include <QVector>

namespace murivista {

class MonitorPreparer;

// The whole monitor of the order's screen size as it shows the order's
// picture in its style; null when the picture cannot be read.
QImage MakeMonitorWallpaper(const WallpaperOrder& order);

// Monitor k's own wallpaper from the k-th order, made for the monitor's size
// in the order's style (the first monitor is left to the change's own
// picture). What `ahead` made for them is taken; the others for `monitors`
// (in monitor order) are started on the picture workers at once, so that
// they are decoded side by side and while the first is; a monitor of another
// size gets its picture made when asked. An order without a path, or of the
// first monitor's picture, leaves its monitor to the change's own picture;
// monitors of the same order (a mirror) share one.
MonitorLayout OwnPictureLayout(const QVector<WallpaperOrder>& orders,
                               const QVector<QRect>& monitors, MonitorPreparer* ahead = nullptr);

// The change's own picture (`bitmap`, made for `order`, the primary screen)
// as each monitor of its own size shows it: the bitmap itself, unless the
// style resizes it, and then what `ahead` made of it for one of `sizes`, or
// else made when asked.
MonitorPicture ChangePictureOnMonitors(const WallpaperOrder& order, const QImage& bitmap,
                                       const QVector<QSize>& sizes,
                                       MonitorPreparer* ahead = nullptr);

// The sizes a change asks the change's own picture for: every monitor's,
// and for a span the box around them all.
QVector<QSize> MonitorSizes(const QVector<QRect>& monitors, bool span);

// What a change asks of the wallpapers made ahead: the own picture of each
// monitor at its size, and the change's own picture at each size other than
// the primary screen's that its style resizes it to. `pictures` are the
// monitors' in monitor order, the first the change's own, each made for the
// primary screen; one without a path, or of the change's own picture, leaves
// its monitor to the change's own.
QVector<WallpaperOrder> MonitorOrdersAhead(const QVector<WallpaperOrder>& pictures,
                                           const QVector<QRect>& monitors, bool span);

// The shape of a picture from its file's header, never decoding its pixels;
// nothing when the header cannot be read.
std::optional<Shape> HeaderShape(const QString& path, qint16 frame);

} // namespace murivista
