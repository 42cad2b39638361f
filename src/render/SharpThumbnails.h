#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QObject;

namespace murivista {

// The side in pixels of a thumbnail drawn for a screen of `ratio` device
// pixels per point; 0 where the stored 32 x 32 thumbnails are sharp already.
int SharpThumbnailSide(qreal ratio);

// Where thumbnails of `side` pixels are cached: the user's cache directory,
// never the home, whose thumbnails stay 32 x 32.
QString SharpThumbnailDirectory(int side);

// The picture's first page squeezed to `side` x `side` as its stored
// thumbnail is to 32 x 32, read from the cache when the file is unchanged
// since, otherwise made and cached. Null when the picture cannot be read.
// Safe on any thread.
QImage SharpThumbnail(const QString& picturePath, int side);

// SharpThumbnail on the picture workers; `made` gets the thumbnail on the
// user-interface thread, unless `receiver` is gone by then or the picture
// could not be read.
void RequestSharpThumbnail(const QObject& receiver, const QString& picturePath, int side,
                           std::function<void(const QImage&)> made);

} // namespace murivista
