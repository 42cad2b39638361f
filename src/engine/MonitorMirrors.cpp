#include "engine/MonitorMirrors.h"

namespace murivista {
namespace {

qint64 Area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

// The monitor whose picture monitor `i` shows: the largest one holding it,
// the first of several the same. Containment being transitive, that one is
// its own.
qsizetype SourceOf(const QVector<QRect>& monitors, qsizetype i) {
    qsizetype source = i;
    for (qsizetype j = 0; j < monitors.size(); ++j) {
        if (j == source || !monitors[j].contains(monitors[i])) {
            continue;
        }
        const qint64 area = Area(monitors[j]);
        const qint64 best = Area(monitors[source]);
        if (area > best || (area == best && j < source)) {
            source = j;
        }
    }
    return source;
}

} // namespace

MonitorMirrors::MonitorMirrors(const QVector<QRect>& monitors) {
    QVector<qsizetype> taking; // the monitors that take a picture, in the order they take it
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const qsizetype source = SourceOf(monitors, i);
        qsizetype picture = taking.indexOf(source);
        if (picture < 0) {
            picture = taking.size();
            taking.append(source);
            shapes_.append(ShapeOf(monitors[source].size()));
        }
        picture_.append(picture);
    }
}

QVector<PicturePlace> MonitorMirrors::OnEveryMonitor(const QVector<PicturePlace>& taken) const {
    QVector<PicturePlace> places;
    for (const qsizetype picture : picture_) {
        if (picture >= taken.size()) {
            break;
        }
        places.append(taken[picture]);
    }
    return places;
}

} // namespace murivista
