#include "platform/desktop/WallpaperCanvas.h"

#include <QPainter>
#include <cstring>

namespace murivista {

namespace {

// Centred: the rows of the picture that fall on the screen copied as they
// are, black around them.
QImage Centred(const QImage& picture, QSize screen) {
    const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
    if (rows.size() == screen) {
        return rows; // a picture made for the screen: no copy of it
    }
    QImage canvas(screen, QImage::Format_RGB32);
    const QPoint topLeft((screen.width() - rows.width()) / 2,
                         (screen.height() - rows.height()) / 2);
    const QRect shown = QRect(topLeft, rows.size()).intersected(canvas.rect());
    if (shown.size() != screen) {
        canvas.fill(Qt::black);
    }
    const qsizetype rowBytes = qsizetype(shown.width()) * 4;
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        std::memcpy(canvas.scanLine(y) + qsizetype(shown.left()) * 4,
                    rows.constScanLine(y - topLeft.y()) + qsizetype(shown.left() - topLeft.x()) * 4,
                    size_t(rowBytes));
    }
    return canvas;
}

} // namespace

QImage ComposeWallpaper(const QImage& picture, QSize screen, bool tiled) {
    if (!tiled) {
        return Centred(picture, screen);
    }
    QImage canvas(screen, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(canvas.rect(), QBrush(picture));
    return canvas;
}

QImage ComposeMonitor(const WallpaperRequest& request, const QImage& bitmap, QSize monitor) {
    const QImage picture = request.monitorPicture ? request.monitorPicture(monitor) : bitmap;
    if (picture.isNull() || monitor.isEmpty()) {
        return {};
    }
    return ComposeWallpaper(picture, monitor, request.tiled);
}

QImage ComposeMonitorAt(const WallpaperRequest& request, const QImage& bitmap, qsizetype index,
                        QSize monitor) {
    const QVector<MonitorPicture>& own = request.layout.own;
    if (index < own.size() && own[index]) {
        const QImage shown = own[index](monitor);
        return shown.size() == monitor ? shown : QImage();
    }
    return ComposeMonitor(request, bitmap, monitor);
}

QRect BoundingBox(const QVector<QRect>& monitors) {
    QRect box;
    for (const QRect& monitor : monitors) {
        box = box.united(monitor);
    }
    return box;
}

QImage ComposeMonitors(const WallpaperRequest& request, const QImage& bitmap, QSize size,
                       const QVector<QRect>& monitors) {
    const bool layout = request.layout.span || !request.layout.own.isEmpty();
    if (!layout && monitors.size() == 1 && monitors.first() == QRect(QPoint(0, 0), size)) {
        return ComposeMonitor(request, bitmap, size); // one monitor: no second canvas
    }
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (request.layout.span) {
        // One picture over the box; the gaps between monitors hide their part.
        const QRect box = BoundingBox(monitors);
        const QImage shown = ComposeMonitor(request, bitmap, box.size());
        if (shown.isNull()) {
            return {};
        }
        for (const QRect& monitor : monitors) {
            painter.drawImage(monitor.topLeft(), shown, monitor.translated(-box.topLeft()));
        }
        return canvas;
    }
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const QImage shown = ComposeMonitorAt(request, bitmap, i, monitors[i].size());
        if (shown.isNull()) {
            return {};
        }
        painter.drawImage(monitors[i].topLeft(), shown);
    }
    return canvas;
}

} // namespace murivista
