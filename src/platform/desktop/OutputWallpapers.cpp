/*
 * Makes one picture per output when a request spans a picture over all outputs or gives outputs
 * their own. Results follow the caller's order; the order from InMonitorOrder only decides which
 * of the layout's pictures an output gets. A spanning picture is composed once, for the box around
 * all places, and then cut up.
 */
#include "platform/desktop/OutputWallpapers.h"

#include "platform/MonitorOrder.h"
#include "platform/desktop/WallpaperCanvas.h"

namespace murivista {
namespace {

// Monitor `index`'s own wallpaper where the layout gives it one.
QImage ComposeMonitorAt(const WallpaperRequest& request, const QImage& bitmap, qsizetype index,
                        QSize monitor) {
    if (std::optional<QImage> own = OwnMonitorPicture(request, index, monitor)) {
        return *own;
    }
    return ComposeMonitor(request, bitmap, monitor);
}

QRect BoundingBox(const QVector<QRect>& places) {
    // Uniting with a null rectangle gives the other one, so the box is not stretched to include
    // the origin.
    QRect box;
    for (const QRect& place : places) {
        box = box.united(place);
    }
    return box;
}

} // namespace

bool HasMonitorLayout(const WallpaperRequest& request) {
    return request.layout.span || !request.layout.own.isEmpty();
}

QVector<QImage> OutputWallpapers(const WallpaperRequest& request, const QImage& bitmap,
                                 const QVector<OutputPlace>& outputs) {
    QVector<QRect> places;
    for (const OutputPlace& output : outputs) {
        places.append(output.place);
    }
    const QVector<QRect> ordered = InMonitorOrder(places);
    const QRect box = BoundingBox(places);
    const QImage across =
        request.layout.span ? ComposeMonitor(request, bitmap, box.size()) : QImage();
    if (request.layout.span && across.isNull()) {
        return {};
    }
    QVector<QImage> shown;
    for (const OutputPlace& output : outputs) {
        // The box need not start at zero: if its corner is at (-1920, 0), the output at (0, 0) is
        // cut from x = 1920.
        QImage image =
            request.layout.span
                ? across.copy(output.place.translated(-box.topLeft()))
                : ComposeMonitorAt(request, bitmap, ordered.indexOf(output.place), output.pixels);
        // One failure empties the whole result, so callers get a picture for each output or none.
        if (image.isNull() || output.pixels.isEmpty()) {
            return {};
        }
        // A scaled output's part of the box has fewer pixels than the output.
        if (image.size() != output.pixels) {
            image = image.scaled(output.pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        shown.append(image);
    }
    return shown;
}

} // namespace murivista
