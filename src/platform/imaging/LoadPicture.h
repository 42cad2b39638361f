#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace murivista {

// The system picture loader: the first image of the file through Qt's image
// readers. A null image when the file is missing or cannot be read, and for
// a PNG that would make its decoder set aside more than it holds.
QImage LoadPicture(const QString& path);

// The same for a file the program wrote itself in its home (a thumbnail, a
// wallpaper bitmap), opened as OpenOwnFile does.
QImage LoadOwnPicture(const QString& path);

// The same for an open file, read from its start.
QImage LoadPictureFrom(QIODevice& device);

// The same for a picture held in memory, such as the clipboard's.
QImage PictureFromData(const QByteArray& bytes);

} // namespace murivista
