#include "platform/imaging/LoadPicture.h"

#include <QFile>
#include <QImageReader>

namespace murivista {

namespace {

// Thumbnails are Windows bitmaps, which Qt reads itself: naming the format
// and turning off detection spares loading every image format plugin to ask
// each whether it can (Qt asks them even with a format named).
bool IsWindowsBitmap(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "BM";
}

} // namespace

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    if (IsWindowsBitmap(path)) {
        QImageReader bitmap(path, "bmp");
        bitmap.setAutoDetectImageFormat(false);
        const QImage picture = bitmap.read();
        if (!picture.isNull()) {
            return picture;
        }
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Reading goes by content, so a picture under the wrong extension still opens.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace murivista
