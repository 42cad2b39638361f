/*
 * Computes the reference picture for a wallpaper test and finds where a real screenshot departs
 * from it. Each screen pixel is moved into the coordinates of the monitor covering it, then into
 * those of the picture.
 */
#include "ExpectedScreen.h"

namespace murivista::test {
namespace {

QRgb MonitorPixel(const QImage& picture, bool tiled, const QRect& monitor, QPoint at) {
    const QPoint inMonitor = at - monitor.topLeft();
    if (tiled) {
        return picture.pixel(inMonitor.x() % picture.width(), inMonitor.y() % picture.height());
    }
    // A 12x8 picture on a 40x30 monitor starts at (14,11). For a picture larger than the monitor
    // the offset is negative, which crops it on both sides.
    const QPoint inPicture = inMonitor - QPoint((monitor.width() - picture.width()) / 2,
                                                (monitor.height() - picture.height()) / 2);
    return picture.rect().contains(inPicture) ? picture.pixel(inPicture) : qRgb(0, 0, 0);
}

} // namespace

QImage ExpectedScreen(const QImage& picture, bool tiled, QSize size,
                      const QVector<QRect>& monitors) {
    QImage expected(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QRgb pixel = qRgb(0, 0, 0);
            for (const QRect& monitor : monitors) {
                if (monitor.contains(x, y)) {
                    pixel = MonitorPixel(picture, tiled, monitor, QPoint(x, y));
                }
            }
            expected.setPixel(x, y, pixel);
        }
    }
    return expected;
}

std::optional<QPoint> FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        // No real pixel has this position, so it marks a size mismatch.
        return QPoint(-1, -1);
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Only red, green and blue count; the alpha byte is masked off.
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

} // namespace murivista::test
