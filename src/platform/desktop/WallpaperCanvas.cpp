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

} // namespace murivista
