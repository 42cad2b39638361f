#include "platform/MonitorOrder.h"

#include <algorithm>

namespace murivista {

QVector<QRect> InMonitorOrder(QVector<QRect> monitors) {
    std::stable_sort(monitors.begin(), monitors.end(), [](const QRect& a, const QRect& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    return monitors;
}

} // namespace murivista
