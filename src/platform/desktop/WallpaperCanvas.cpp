#include "platform/desktop/WallpaperCanvas.h"

#include "platform/MonitorOrder.h"
#include "platform/desktop/OutputWallpapers.h"
#include "platform/desktop/RowCopies.h"

#include <QPainter>
#include <QRegion>
#include <optional>

namespace murivista {

namespace {

// A picture as a monitor shows it: its top left at `at`, in the screen's
// pixels, and only what falls on `monitor` shown.
struct Placed {
    QImage picture;
    QPoint at;
    QRect monitor;
    QRect Shown() const { return QRect(at, picture.size()).intersected(monitor); }
};

QPoint CentredAt(QSize picture, const QRect& monitor) {
    return monitor.topLeft() + QPoint((monitor.width() - picture.width()) / 2,
                                      (monitor.height() - picture.height()) / 2);
}

bool Overlap(const QVector<Placed>& placed) {
    for (qsizetype i = 0; i < placed.size(); ++i) {
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            if (placed[i].monitor.intersects(placed[j].monitor)) {
                return true;
            }
        }
    }
    return false;
}

// Copies each picture's shown rows as they are into `screen`, black around
// them on its monitor, the last monitor over the ones before; and blackens
// what no monitor covers.
void Paint(QImage& screen, QVector<Placed> placed) {
    const qsizetype pixelBytes = screen.depth() / 8;
    const qsizetype lineBytes = screen.bytesPerLine();
    uchar* const bits = screen.bits();
    QImage black(screen.width(), 1, screen.format());
    black.fill(Qt::black);
    std::vector<RowCopy> copies;
    const auto copy = [&](const QRect& rect, const uchar* from, qsizetype fromLineBytes) {
        for (int y = 0; y < rect.height(); ++y) {
            copies.push_back({bits + (rect.top() + y) * lineBytes + rect.left() * pixelBytes,
                              from + y * fromLineBytes, size_t(rect.width() * pixelBytes)});
        }
    };
    const auto blacken = [&](const QRegion& region) {
        for (const QRect& rect : region) {
            copy(rect, black.constBits() + rect.left() * pixelBytes, 0);
        }
    };
    QRegion uncovered(screen.rect());
    for (Placed& one : placed) {
        one.picture = one.picture.convertToFormat(QImage::Format_RGB32);
        one.picture = one.picture.convertToFormat(screen.format());
        const QRect monitor = one.monitor.intersected(screen.rect());
        const QRect shown = one.Shown().intersected(monitor);
        blacken(QRegion(monitor) - shown);
        if (!shown.isEmpty()) {
            const QPoint inPicture = shown.topLeft() - one.at;
            copy(shown, one.picture.constScanLine(inPicture.y()) + inPicture.x() * pixelBytes,
                 one.picture.bytesPerLine());
        }
        uncovered -= monitor;
    }
    blacken(uncovered);
    CopyRows(copies, !Overlap(placed));
}

QImage PictureFor(const WallpaperRequest& request, const QImage& bitmap, QSize monitor) {
    return request.monitorPicture ? request.monitorPicture(monitor) : bitmap;
}

// Centred: the rows of the picture that fall on the screen copied as they
// are, black around them.
QImage Centred(const QImage& picture, QSize screen) {
    const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
    if (rows.size() == screen) {
        return rows; // a picture made for the screen: no copy of it
    }
    QImage canvas(screen, QImage::Format_RGB32);
    Paint(canvas, {{rows, CentredAt(rows.size(), canvas.rect()), canvas.rect()}});
    return canvas;
}

// What the monitor shows where the request has no layout: centred, the
// picture itself in place; tiled, the monitor's whole wallpaper.
std::optional<Placed> PlaceMonitor(const WallpaperRequest& request, const QImage& bitmap,
                                   const QRect& monitor) {
    const QImage picture = PictureFor(request, bitmap, monitor.size());
    if (picture.isNull() || monitor.isEmpty()) {
        return std::nullopt;
    }
    if (request.tiled) {
        return Placed{ComposeWallpaper(picture, monitor.size(), true), monitor.topLeft(), monitor};
    }
    return Placed{picture, CentredAt(picture.size(), monitor), monitor};
}

// Each monitor its own wallpaper, whole, where the layout gives it one.
std::optional<QVector<Placed>> PlaceOwn(const WallpaperRequest& request, const QImage& bitmap,
                                        const QVector<QRect>& monitors) {
    const QVector<QRect> ordered = InMonitorOrder(monitors);
    QVector<Placed> placed;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        // A clone shows what the monitor holding it shows; painted in its
        // own size it would cover that one's corner.
        if (MirroredMonitor(monitors, i) != i) {
            continue;
        }
        const QRect& monitor = monitors[i];
        std::optional<Placed> one;
        if (const auto own = OwnMonitorPicture(request, ordered.indexOf(monitor), monitor.size())) {
            one = own->isNull() ? std::nullopt
                                : std::optional(Placed{*own, monitor.topLeft(), monitor});
        } else {
            one = PlaceMonitor(request, bitmap, monitor);
        }
        if (!one) {
            return std::nullopt;
        }
        placed.append(std::move(*one));
    }
    return placed;
}

// The part of the one picture across all monitors under each.
std::optional<QVector<Placed>> PlaceSpan(const WallpaperRequest& request, const QImage& bitmap,
                                         const QVector<QRect>& monitors) {
    QVector<OutputPlace> outputs;
    for (const QRect& monitor : monitors) {
        outputs.append({monitor, monitor.size()});
    }
    const QVector<QImage> shown = OutputWallpapers(request, bitmap, outputs);
    if (shown.isEmpty()) {
        return std::nullopt;
    }
    QVector<Placed> placed;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        placed.append({shown[i], monitors[i].topLeft(), monitors[i]});
    }
    return placed;
}

} // namespace

QImage ComposeWallpaper(const QImage& picture, QSize screen, bool tiled) {
    if (!tiled) {
        return Centred(picture, screen);
    }
    QImage canvas(screen, QImage::Format_RGB32);
    QPainter painter(&canvas);
    // Source mode replaces the undefined pixels of the new canvas; the default mode would blend a
    // partly transparent picture with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(canvas.rect(), QBrush(picture));
    return canvas;
}

std::optional<QImage> OwnMonitorPicture(const WallpaperRequest& request, qsizetype index,
                                        QSize monitor) {
    const QVector<MonitorPicture>& own = request.layout.own;
    if (index < 0 || index >= own.size() || !own[index]) {
        return std::nullopt;
    }
    const QImage shown = own[index](monitor);
    return shown.size() == monitor ? shown : QImage();
}

QImage ComposeMonitor(const WallpaperRequest& request, const QImage& bitmap, QSize monitor) {
    const QImage picture = PictureFor(request, bitmap, monitor);
    if (picture.isNull() || monitor.isEmpty()) {
        return {};
    }
    return ComposeWallpaper(picture, monitor, request.tiled);
}

bool PaintMonitors(QImage& screen, const WallpaperRequest& request, const QImage& bitmap,
                   const QVector<QRect>& monitors) {
    const std::optional<QVector<Placed>> placed = request.layout.span
                                                      ? PlaceSpan(request, bitmap, monitors)
                                                      : PlaceOwn(request, bitmap, monitors);
    if (!placed) {
        return false;
    }
    Paint(screen, *placed);
    return true;
}

} // namespace murivista
