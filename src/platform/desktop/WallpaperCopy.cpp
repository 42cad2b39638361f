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

QString WallpaperCopy::Write(const QString& bitmapPath, const QImage& image, const QString& part) {
    return Write(bitmapPath, QVector<QImage>{image}, QStringList{part}).value(0);
}

QStringList WallpaperCopy::Write(const QString& bitmapPath, const QVector<QImage>& images,
                                 const QStringList& parts) {
    QVector<int> numbers;
    QStringList paths;
    for (qsizetype i = 0; i < images.size(); ++i) {
        numbers.append(NumberShown(bitmapPath, parts.value(i)) == 1 ? 2 : 1);
        paths.append(CopyName(bitmapPath, parts.value(i), numbers.last()));
    }
    // A monitor's picture takes about as long to encode and put on the disk
    // as a photograph to decode: the monitors' copies are made side by side.
    std::vector<std::future<bool>> written;
    for (qsizetype i = 0; i < images.size(); ++i) {
        written.push_back(std::async(std::launch::async, [&image = images[i], &path = paths[i]] {
            const QByteArray png = image.isNull() ? QByteArray() : EncodePng(image);
            return !png.isEmpty() && SaveWholeFile(path, png, Links::Replace).ok;
        }));
    }
    bool all = true;
    for (qsizetype i = 0; i < images.size(); ++i) {
        if (written[size_t(i)].get()) {
            lastUsed_[parts.value(i)] = numbers[i];
        } else {
            // The desktop still shows the other name; the next copy tries this one again.
            all = false;
        }
    }
    return all ? paths : QStringList();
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
