#pragma once

#include <QRect>
#include <QVector>

namespace murivista {

// Monitors from left to right, and those one above the other from top to
// bottom.
QVector<QRect> InMonitorOrder(QVector<QRect> monitors);

// The monitor whose picture monitor `i` shows: the largest one whose
// rectangle holds all of its own (a clone at the same place, or a smaller
// output cloned into a larger one's corner), the first of several the same;
// `i` itself when none does.
qsizetype MirroredMonitor(const QVector<QRect>& monitors, qsizetype i);

} // namespace murivista
