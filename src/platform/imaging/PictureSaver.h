#pragma once

#include <QImage>
#include <QString>

namespace murivista {

// Writes `picture` to `path` as format `format` (FormatCodes.h) at
// `bitsPerPixel` with the JPEG compression factor `quality`, atomically.
// Throws ImagingError: kErrorFormatNotWritable for a format this build
// cannot write, kErrorBadArgument for a depth or size the format cannot
// hold, kErrorWriteFailed when the file cannot be written.
void SavePicture(const QImage& picture, const QString& path, int format, int bitsPerPixel,
                 int quality);

// The libvips JPEG quality (1 to 100) for a compression factor (2 best to
// 255 smallest; below 2 the default).
int JpegQuality(int compressionFactor);

} // namespace murivista
