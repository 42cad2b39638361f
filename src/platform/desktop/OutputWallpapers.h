#pragma once

#include "platform/desktop/WallpaperBackend.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QVector>

namespace murivista {

// One output of a desktop that takes a file per output: where it sits in
// the desktop's layout (its logical pixels) and how many pixels it has,
// turned as it is mounted.
struct OutputPlace {
    QRect place;
    QSize pixels;
};

// True when the request lays pictures out over the monitors: one of its own
// on each, or one across them all.
bool HasMonitorLayout(const WallpaperRequest& request);

// The whole of each output, at its pixel size and in the order given, as the
// request's layout has it: the k-th output from the left (then from the top)
// shows the layout's k-th picture, or its part of the one made for the box
// around all places. Outputs at the same place show the same. Empty when a
// picture cannot be made.
QVector<QImage> OutputWallpapers(const WallpaperRequest& request, const QImage& bitmap,
                                 const QVector<OutputPlace>& outputs);

} // namespace murivista
