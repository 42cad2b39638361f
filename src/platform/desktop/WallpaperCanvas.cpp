#include "platform/desktop/WallpaperCanvas.h"

#include "platform/desktop/OutputWallpapers.h"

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

QImage ComposeMonitors(const WallpaperRequest& request, const QImage& bitmap, QSize size,
                       const QVector<QRect>& monitors) {
    if (!HasMonitorLayout(request) && monitors.size() == 1 &&
        monitors.first() == QRect(QPoint(0, 0), size)) {
        return ComposeMonitor(request, bitmap, size); // one monitor: no second canvas
    }
    QVector<OutputPlace> outputs;
    for (const QRect& monitor : monitors) {
        outputs.append({monitor, monitor.size()});
    }
    const QVector<QImage> shown = OutputWallpapers(request, bitmap, outputs);
    if (shown.isEmpty()) {
        return {};
    }
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        painter.drawImage(monitors[i].topLeft(), shown[i]);
    }
    return canvas;
}

} // namespace murivista
