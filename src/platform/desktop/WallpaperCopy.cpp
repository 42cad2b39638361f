#include "platform/desktop/WallpaperCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace murivista {
namespace {

QString CopyName(const QString& bitmapPath, const QString& part, int number) {
    const QFileInfo bitmap(bitmapPath);
    const QString base =
        part.isEmpty() ? bitmap.completeBaseName() : bitmap.completeBaseName() + u'.' + part;
    return bitmap.dir().filePath(QStringLiteral("%1.%2.png").arg(base).arg(number));
}

} // namespace

QString WallpaperCopy::NextName(const QString& bitmapPath, const QString& part) {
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
    lastUsed = lastUsed == 1 ? 2 : 1;
    return CopyName(bitmapPath, part, lastUsed);
}

QString WallpaperCopy::Write(const QString& bitmapPath, const QImage& image, const QString& part) {
    if (image.isNull()) {
        return {};
    }
    const QString path = NextName(bitmapPath, part);
    QSaveFile file(path);
    // Light compression: the desktop reads the copy once.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG", 90) || !file.commit()) {
        return {};
    }
    return path;
}

QString WallpaperCopy::Write(const QString& bitmapPath) {
    return Write(bitmapPath, QImage(bitmapPath));
}

} // namespace murivista
