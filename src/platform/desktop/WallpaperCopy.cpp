#include "platform/desktop/WallpaperCopy.h"

#include "platform/AtomicFile.h"
#include "platform/OwnFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace murivista {
namespace {

QString CopyName(const QString& bitmapPath, const QString& part, int number) {
    const QFileInfo bitmap(bitmapPath);
    const QString base =
        part.isEmpty() ? bitmap.completeBaseName() : bitmap.completeBaseName() + u'.' + part;
    return bitmap.dir().filePath(QStringLiteral("%1.%2.png").arg(base).arg(number));
}

// Empty when the picture cannot be encoded.
QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: the desktop reads the copy once.
    return image.save(&buffer, "PNG", 90) ? bytes : QByteArray();
}

} // namespace

int WallpaperCopy::NumberShown(const QString& bitmapPath, const QString& part) {
    int& lastUsed = lastUsed_[part];
    if (lastUsed == 0) {
        // The desktop may still show a copy of an earlier run: start with
        // the older one.
        const QFileInfo first(CopyName(bitmapPath, part, 1));
        const QFileInfo second(CopyName(bitmapPath, part, 2));
        const bool firstIsNewer =
            first.exists() && (!second.exists() || second.lastModified() < first.lastModified());
        lastUsed = firstIsNewer ? 1 : 2;
    }
    return lastUsed;
}

QString WallpaperCopy::Write(const QString& bitmapPath, const QImage& image, const QString& part) {
    const QByteArray png = image.isNull() ? QByteArray() : EncodePng(image);
    if (png.isEmpty()) {
        return {};
    }
    const int number = NumberShown(bitmapPath, part) == 1 ? 2 : 1;
    const QString path = CopyName(bitmapPath, part, number);
    if (!SaveWholeFile(path, png, Links::Replace).ok) {
        // The desktop still shows the other name; the next copy tries this one again.
        return {};
    }
    lastUsed_[part] = number;
    return path;
}

QString WallpaperCopy::Write(const QString& bitmapPath) {
    const std::unique_ptr<QFile> bitmap = OpenOwnFile(bitmapPath);
    return Write(bitmapPath, bitmap ? QImageReader(bitmap.get(), "bmp").read() : QImage());
}

} // namespace murivista
