#pragma once

#include <QByteArray>
#include <QImage>

namespace murivista {

// An uncompressed 24-bit Truevision TGA 2.0 file, rows from the top (the
// origin stated in the header, so every reader agrees on it).
QByteArray TargaFile(const QImage& picture);

} // namespace murivista
