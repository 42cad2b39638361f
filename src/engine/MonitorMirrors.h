#pragma once

#include "engine/MonitorRotation.h"

#include <QRect>
#include <QVector>

namespace murivista {

// Monitors that show the same area take one picture between them. A monitor
// whose rectangle lies wholly inside another's mirrors it: a clone at the
// same place and of the same size, or a smaller output cloned into a larger
// one's corner. It shows the picture of the largest monitor holding it (of
// several the same, the first in monitor order), in its own size; a monitor
// that only overlaps another takes a picture of its own.
class MonitorMirrors {
public:
    // `monitors` in monitor order.
    explicit MonitorMirrors(const QVector<QRect>& monitors);

    // The shapes of the monitors that take a picture, in the order they take
    // it: the first monitor's (or the one it mirrors) first.
    const QVector<Shape>& TakingShapes() const { return shapes_; }

    // One picture for each monitor from the pictures `taken` in that order:
    // a mirror gets the one of the monitor it mirrors. Ends before the first
    // monitor whose picture `taken` lacks.
    QVector<PicturePlace> OnEveryMonitor(const QVector<PicturePlace>& taken) const;

private:
    QVector<qsizetype> picture_; // for each monitor, the index of its picture in `taken`
    QVector<Shape> shapes_;
};

} // namespace murivista
