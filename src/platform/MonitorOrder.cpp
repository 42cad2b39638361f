/*
 * Orders monitors from left to right, then from top to bottom, and finds the monitor whose area
 * already covers another's.
 */
#include "platform/MonitorOrder.h"

#include <algorithm>

namespace murivista {

QVector<QRect> InMonitorOrder(QVector<QRect> monitors) {
    std::stable_sort(monitors.begin(), monitors.end(), [](const QRect& a, const QRect& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    return monitors;
}

namespace {

qint64 Area(const QRect& rect) {
    // Widened first, so that the product cannot overflow an int.
    return qint64(rect.width()) * rect.height();
}

} // namespace

// Containment being transitive, the monitor found holds its own.
qsizetype MirroredMonitor(const QVector<QRect>& monitors, qsizetype i) {
    qsizetype source = i;
    for (qsizetype j = 0; j < monitors.size(); ++j) {
        if (j == source || !monitors[j].contains(monitors[i])) {
            continue;
        }
        const qint64 area = Area(monitors[j]);
        const qint64 best = Area(monitors[source]);
        // The largest container wins. Equal rectangles contain each other, so the lower index
        // decides: with 0 and 1 alike, both give 0.
        if (area > best || (area == best && j < source)) {
            source = j;
        }
    }
    return source;
}

} // namespace murivista
