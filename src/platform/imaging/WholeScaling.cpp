#include "platform/imaging/WholeScaling.h"

#include <QPainter>

namespace murivista {

namespace {

int OverWhiteSample(int sample, int alpha) {
    return 255 - ((255 - sample) * alpha + 127) / 255;
}

// RGBA8888 (as libvips gives it) or ARGB32 (as Qt's PNG decoder does)
// flattened into RGB32 where it lies; false for any other layout.
bool FlattenedInPlace(QImage& picture) {
    const bool bytes = picture.format() == QImage::Format_RGBA8888;
    if (!bytes && picture.format() != QImage::Format_ARGB32) {
        return false;
    }
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            uchar* pixel = row + qsizetype(x) * 4;
            const QRgb argb = bytes ? qRgba(pixel[0], pixel[1], pixel[2], pixel[3])
                                    : *reinterpret_cast<const QRgb*>(pixel);
            const int alpha = qAlpha(argb);
            *reinterpret_cast<QRgb*>(pixel) =
                qRgb(OverWhiteSample(qRed(argb), alpha), OverWhiteSample(qGreen(argb), alpha),
                     OverWhiteSample(qBlue(argb), alpha));
        }
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return true;
}

} // namespace

QImage ScaledSmoothly(QImage picture, int width, int height, bool opaque) {
    if (!opaque || !picture.hasAlphaChannel() || !FlattenedInPlace(picture)) {
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    }
    if (picture.width() == width && picture.height() == height) {
        return picture;
    }
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage OverWhite(const QImage& picture) {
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
