/*
 * Makes thumbnails at the pixel size of dense screens and keeps them as PNG files, in one
 * directory for each size. SharpThumbnail tries the cache, then decodes the picture and stores the
 * result; RequestSharpThumbnail runs it on a picture worker and sends the image back through the
 * application's event loop. The cache only saves time: an entry that is absent or does not fit is
 * made anew.
 */
#include "render/SharpThumbnails.h"

#include "platform/AtomicFile.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/LoadPicture.h"
#include "platform/imaging/PictureWorkers.h"
#include "render/ThumbnailCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtMath>

namespace murivista {

namespace {

// Named after the file's path, size and time written, so that a changed
// picture never finds the thumbnail of what it was.
QString CacheFileName(const QFileInfo& picture) {
    // The newlines keep the fields apart; without them a path ending in 1 with size 23 would read
    // like the same path without the 1 and size 123.
    const QByteArray identity = picture.absoluteFilePath().toUtf8() + '\n' +
                                QByteArray::number(picture.size()) + '\n' +
                                QByteArray::number(picture.lastModified().toMSecsSinceEpoch());
    return QString::fromLatin1(
               QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".png");
}

QImage MadeThumbnail(const QString& picturePath, int side) {
    try {
        ImagingControl control;
        LoadThumbnailPicture(control, picturePath, control.GetFileInfo(picturePath, 1), side);
        return control.Bitmap().convertToFormat(QImage::Format_RGB32);
    } catch (const ImagingError&) {
        return {};
    }
}

void Keep(const QImage& thumbnail, const QString& cachePath) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A thumbnail not kept is made again next time; nothing else depends on it.
    if (thumbnail.save(&buffer, "PNG") && QDir().mkpath(QFileInfo(cachePath).absolutePath())) {
        SaveWholeFile(cachePath, png, Links::Replace);
    }
}

} // namespace

int SharpThumbnailSide(qreal ratio) {
    // Rounded up to whole pixels: 1.5 gives 48, 1.1 gives 36 (from 35.2), and 1 gives 0.
    return ratio > 1 ? qCeil(kStoredThumbnailSide * ratio) : 0;
}

QString SharpThumbnailDirectory(int side) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("murivista/thumbnails-%1").arg(side));
}

QImage SharpThumbnail(const QString& picturePath, int side) {
    const QFileInfo picture(picturePath);
    if (!picture.isFile()) {
        return {};
    }
    const QString cachePath = QDir(SharpThumbnailDirectory(side)).filePath(CacheFileName(picture));
    const QImage cached = LoadOwnPicture(cachePath);
    // A null image measures 0 x 0, so an unreadable entry fails this test as one of the wrong size
    // does.
    if (cached.size() == QSize(side, side)) {
        return cached;
    }
    const QImage made = MadeThumbnail(picturePath, side);
    // A failure is not recorded, so an unreadable picture is tried again at the next request.
    if (!made.isNull()) {
        Keep(made, cachePath);
    }
    return made;
}

void RequestSharpThumbnail(const QObject& receiver, const QString& picturePath, int side,
                           std::function<void(const QImage&)> made) {
    const QPointer<const QObject> alive(&receiver);
    PictureWorkers().start([alive, picturePath, side, made = std::move(made)] {
        const QImage thumbnail = SharpThumbnail(picturePath, side);
        if (thumbnail.isNull()) {
            return;
        }
        // Posted to the application object, not to the receiver, which may be destroyed while the
        // worker runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, thumbnail, made] {
                // Tested when the call arrives, not on the worker, where the receiver could still
                // go between the test and the call. This relies on the receiver being destroyed on
                // the application's thread.
                if (alive) {
                    made(thumbnail);
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace murivista
