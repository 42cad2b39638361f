/*
 * Paints the program's icon with QPainter at any given size and bundles a set of sizes into one
 * QIcon. Measures are derived from the size, with lower limits that keep lines visible in small
 * icons. The layers go from back to front: frame, sky, sun, hills.
 */
#include "icon/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace murivista {

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Coordinates are fractions of the area, so the shape scales with it. The front hill is filled
// last and covers the foot of the back one.
void DrawHills(QPainter& painter, const QRectF& area) {
    const qreal w = area.width();
    const qreal h = area.height();
    QPainterPath back;
    back.moveTo(area.left(), area.top() + h * 0.70);
    back.quadTo(area.left() + w * 0.30, area.top() + h * 0.38, area.left() + w * 0.62,
                area.top() + h * 0.66);
    back.quadTo(area.left() + w * 0.82, area.top() + h * 0.52, area.right(), area.top() + h * 0.60);
    back.lineTo(area.bottomRight());
    back.lineTo(area.bottomLeft());
    back.closeSubpath();
    painter.fillPath(back, QColor(0x3f, 0x8f, 0x4a));

    QPainterPath front;
    front.moveTo(area.left(), area.top() + h * 0.86);
    front.quadTo(area.left() + w * 0.55, area.top() + h * 0.62, area.right(),
                 area.top() + h * 0.82);
    front.lineTo(area.bottomRight());
    front.lineTo(area.bottomLeft());
    front.closeSubpath();
    painter.fillPath(front, QColor(0x2b, 0x6e, 0x35));
}

} // namespace

QImage DrawProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A sixteenth of the size, but at least one pixel: 1 at size 16 and 16 at size 256.
    const qreal edge = std::max<qreal>(1.0, size / 16.0);
    // The half-pixel offset puts the middle of a one-pixel pen on pixel centres, which keeps the
    // left edge sharp.
    const QRectF outer(0.5, 0.5 + size * 0.08, size - 1.0, size * 0.84 - 1.0);
    const qreal radius = size / 10.0;
    painter.setPen(QPen(QColor(0x2d, 0x2a, 0x26), std::max<qreal>(1.0, size / 32.0)));
    painter.setBrush(QColor(0xf4, 0xef, 0xe4));
    painter.drawRoundedRect(outer, radius, radius);

    const QRectF picture = outer.adjusted(edge * 1.5, edge * 1.5, -edge * 1.5, -edge * 1.5);
    QPainterPath clip;
    clip.addRoundedRect(picture, radius / 2, radius / 2);
    // Holds sky, sun and hills inside the rounded corners; the frame is already drawn, so it is
    // not cut.
    painter.setClipPath(clip);
    QLinearGradient sky(picture.topLeft(), picture.bottomLeft());
    sky.setColorAt(0.0, QColor(0x2f, 0x7f, 0xd8));
    sky.setColorAt(1.0, QColor(0xa8, 0xd8, 0xf5));
    painter.fillRect(picture, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xc8, 0x2e));
    // The sun ends at 0.14 + 0.30 = 0.44 of the height, above the back hill's crest at about 0.53.
    const qreal sun = picture.height() * 0.30;
    painter.drawEllipse(QRectF(picture.left() + picture.width() * 0.62,
                               picture.top() + picture.height() * 0.14, sun, sun));
    DrawHills(painter, picture);
    return image;
}

// Each size is painted anew instead of scaled. QPixmap needs a running QGuiApplication, so call
// this after it has been created.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
    }
    return icon;
}

} // namespace murivista
