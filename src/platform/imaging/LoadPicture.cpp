#include "platform/imaging/LoadPicture.h"

#include "platform/OwnFiles.h"
#include "platform/imaging/PngChunks.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace murivista {

namespace {

constexpr qint64 kIconHeaderBytes = 6;
constexpr qint64 kIconEntryBytes = 16;

bool IsIconData(const QByteArray& head) {
    return head.size() >= 4 && head[0] == 0 && head[1] == 0 && (head[2] == 1 || head[2] == 2) &&
           head[3] == 0;
}

// Qt's icon reader hands a picture stored as PNG to libpng, with the same
// appetite for what its chunks announce.
bool HasGreedyIconPicture(QIODevice& device) {
    const QByteArray head = device.read(kIconHeaderBytes);
    const int count =
        head.size() == kIconHeaderBytes ? qFromLittleEndian<quint16>(head.data() + 4) : 0;
    for (int i = 0; i < count; ++i) {
        if (!device.seek(kIconHeaderBytes + kIconEntryBytes * i)) {
            break;
        }
        const QByteArray entry = device.read(kIconEntryBytes);
        if (entry.size() != kIconEntryBytes) {
            break;
        }
        const qint64 size = qFromLittleEndian<quint32>(entry.data() + 8);
        const qint64 offset = qFromLittleEndian<quint32>(entry.data() + 12);
        if (!device.seek(offset) || !IsPngData(device.peek(8))) {
            continue;
        }
        QBuffer picture;
        picture.setData(device.read(qMin(size, device.size() - offset)));
        picture.open(QIODevice::ReadOnly);
        if (PngRefusal(picture)) {
            return true;
        }
    }
    return false;
}

} // namespace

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
    if ((IsPngData(head) && PngRefusal(device)) ||
        (IsIconData(head) && HasGreedyIconPicture(device)) || !device.seek(0)) {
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
