#include "platform/desktop/WallpaperCanvas.h"

#include <QPainter>

namespace murivista {

QImage ComposeWallpaper(const QImage& picture, QSize screen, bool tiled) {
    QImage canvas(screen, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (tiled) {
        painter.fillRect(canvas.rect(), QBrush(picture));
    } else {
        const QPoint topLeft((screen.width() - picture.width()) / 2,
                             (screen.height() - picture.height()) / 2);
        painter.drawImage(topLeft, picture);
    }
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
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& monitor : monitors) {
        const QImage shown = ComposeMonitor(request, bitmap, monitor.size());
        if (shown.isNull()) {
            return {};
        }
        painter.drawImage(monitor.topLeft(), shown);
    }
    return canvas;
}

} // namespace murivista
