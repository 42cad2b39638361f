/*
 * Resizes decoded pictures with Qt and flattens transparency onto white.
 */
#include "platform/imaging/WholeScaling.h"

#include <QPainter>

namespace murivista {

QImage ScaledSmoothly(QImage picture, int width, int height) {
    // Premultiplied, so the colour of transparent pixels does not bleed into their neighbours when
    // averaged.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    if (picture.width() == width && picture.height() == height) {
        return picture;
    }
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage OverWhite(const QImage& picture) {
    // An opaque picture comes back in the format it had; a flattened one is RGB32.
    if (!picture.hasAlphaChannel()) {
        return picture;
    }
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

} // namespace murivista
