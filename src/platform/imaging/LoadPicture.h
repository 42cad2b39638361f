#pragma once

#include <QImage>
#include <QString>

namespace murivista {

// The system picture loader: the first image of the file through Qt's image
// readers. A null image when the file is missing or cannot be read.
QImage LoadPicture(const QString& path);

} // namespace murivista
