#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace murivista {

// Decodes a JPEG file at the smallest of libjpeg's DCT scales (1/8, 2/8, ...
// 8/8) that still covers width x height, so the larger part of a big
// photograph is never computed. The file is read as a stream. Empty when the file is no JPEG this
// path handles (CMYK, or a scaled size past about 100 MB), so the caller can take the general path;
// throws ImagingError for damaged or truncated data.
std::optional<QImage> DecodeJpegCovering(const QString& path, int width, int height);

} // namespace murivista
