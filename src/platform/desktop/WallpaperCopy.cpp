#include "platform/desktop/WallpaperCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace murivista {
namespace {

QString CopyName(const QString& bitmapPath, int number) {
    const QFileInfo bitmap(bitmapPath);
    return bitmap.dir().filePath(
        QStringLiteral("%1.%2.png").arg(bitmap.completeBaseName()).arg(number));
}

} // namespace

QString WallpaperCopy::NextName(const QString& bitmapPath) {
    if (lastUsed_ == 0) {
        // The desktop may still show a copy of an earlier run: start with
        // the older one.
        const QFileInfo first(CopyName(bitmapPath, 1));
        const QFileInfo second(CopyName(bitmapPath, 2));
        const bool firstIsNewer =
            first.exists() && (!second.exists() || second.lastModified() < first.lastModified());
        lastUsed_ = firstIsNewer ? 1 : 2;
    }
    lastUsed_ = lastUsed_ == 1 ? 2 : 1;
    return CopyName(bitmapPath, lastUsed_);
}

QString WallpaperCopy::Write(const QString& bitmapPath, const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QString path = NextName(bitmapPath);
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
