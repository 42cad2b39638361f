#include "platform/desktop/WallpaperCopy.h"

#include "platform/AtomicFile.h"
#include "platform/OwnFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <future>
#include <vector>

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

QString WallpaperCopy::Place(const QString& bitmapPath, const QByteArray& png,
                             const QString& part) {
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

QString WallpaperCopy::Write(const QString& bitmapPath, const QImage& image, const QString& part) {
    return Place(bitmapPath, image.isNull() ? QByteArray() : EncodePng(image), part);
}

QStringList WallpaperCopy::Write(const QString& bitmapPath, const QVector<QImage>& images,
                                 const QStringList& parts) {
    // A monitor's picture takes as long to encode as a small one to decode.
    std::vector<std::future<QByteArray>> encoded;
    for (const QImage& image : images) {
        encoded.push_back(std::async(std::launch::async, [&image] {
            return image.isNull() ? QByteArray() : EncodePng(image);
        }));
    }
    QStringList paths;
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QString path = Place(bitmapPath, encoded[size_t(i)].get(), parts.value(i));
        if (path.isEmpty()) {
            return {};
        }
        paths.append(path);
    }
    return paths;
}

QStringList WallpaperCopy::NumberedParts(const QString& stem, qsizetype count) {
    QStringList parts;
    for (qsizetype i = 0; i < count; ++i) {
        parts.append(stem + QString::number(i));
    }
    return parts;
}

QString WallpaperCopy::Write(const QString& bitmapPath) {
    const std::unique_ptr<QFile> bitmap = OpenOwnFile(bitmapPath);
    return Write(bitmapPath, bitmap ? QImageReader(bitmap.get(), "bmp").read() : QImage());
}

} // namespace murivista
