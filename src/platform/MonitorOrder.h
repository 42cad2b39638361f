#pragma once

#include <QRect>
#include <QVector>

namespace murivista {

// Monitors from left to right, and those one above the other from top to
// bottom.
QVector<QRect> InMonitorOrder(QVector<QRect> monitors);

} // namespace murivista
