#include "platform/imaging/WholeScaling.h"

#include <QPainter>

namespace murivista {

namespace {

// Flattened onto white where it lies: premultiplied (in place, as Qt
// converts between layouts of one depth), each sample then gains what white
// shows through, 255 - alpha, exactly as painting it over white adds.
void FlattenInPlace(QImage& picture) {
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        quint32* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 through = 255 - (row[x] >> 24);
            row[x] = (row[x] + through * 0x010101u) | 0xff000000u;
        }
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace

QImage ScaledSmoothly(QImage picture, int width, int height, bool opaque) {
    if (opaque && picture.hasAlphaChannel()) {
        FlattenInPlace(picture);
    } else {
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    }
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
