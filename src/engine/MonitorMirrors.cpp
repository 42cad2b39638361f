/*
 * Works out once, at construction, which monitors share a picture, then spreads a list of taken
 * pictures over the monitors by index.
 */
#include "engine/MonitorMirrors.h"

#include "platform/MonitorOrder.h"

namespace murivista {

MonitorMirrors::MonitorMirrors(const QVector<QRect>& monitors) {
    QVector<qsizetype> taking; // the monitors that take a picture, in the order they take it
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const qsizetype source = MirroredMonitor(monitors, i);
        // With three monitors where the second mirrors the first, taking ends as {0, 2} and
        // picture_ as {0, 0, 1}.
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
