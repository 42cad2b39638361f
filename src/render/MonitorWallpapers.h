#pragma once

#include "engine/MonitorRotation.h"
#include "platform/DesktopSettings.h"
#include "render/WallpaperBitmap.h"

#include <QRect>
#include <QVector>

namespace murivista {

// Monitor k's own wallpaper from the k-th order, made for the monitor's size
// in the order's style (the first monitor is left to the change's own
// picture). The pictures for `monitors` (in monitor order) are started on the
// picture workers at once, so that they are decoded side by side and while the
// first is; a monitor of another size gets its picture made when asked. An
// order without a path leaves its monitor to the change's own picture.
MonitorLayout OwnPictureLayout(const QVector<WallpaperOrder>& orders,
                               const QVector<QRect>& monitors);

// The shape of a picture from its file's header, never decoding its pixels;
// nothing when the header cannot be read.
std::optional<Shape> HeaderShape(const QString& path, qint16 frame);

} // namespace murivista
