#include "platform/imaging/LoadPicture.h"

#include "platform/OwnFiles.h"
#include "platform/imaging/PngChunks.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace murivista {

QImage LoadPictureFrom(QIODevice& device) {
    if (!device.seek(0)) {
        return {};
    }
    const QByteArray head = device.peek(8);
    // Thumbnails are Windows bitmaps, which Qt reads itself: naming the
    // format and turning off detection spares loading every image format
    // plugin to ask each whether it can (Qt asks them even with a format
    // named).
    if (head.startsWith("BM")) {
        QImageReader bitmap(&device, "bmp");
        bitmap.setAutoDetectImageFormat(false);
        const QImage picture = bitmap.read();
        if (!picture.isNull() || !device.seek(0)) {
            return picture;
        }
    }
    if (IsPngData(head) && PngRefusal(device)) {
        return {};
    }
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    // Reading goes by content, so a picture under the wrong extension still opens.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage LoadPicture(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return LoadPictureFrom(file);
}

QImage LoadOwnPicture(const QString& path) {
    const std::unique_ptr<QFile> file = OpenOwnFile(path);
    return file ? LoadPictureFrom(*file) : QImage();
}

QImage PictureFromData(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadPictureFrom(buffer);
}

} // namespace murivista
