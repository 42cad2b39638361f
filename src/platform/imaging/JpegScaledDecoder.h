#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace murivista {

// Decodes a JPEG file at the smallest of libjpeg's DCT scales (1/8 to 1/1)
// that still covers width x height, so the larger part of a big photograph
// is never computed. The file is read as a stream; the picture comes as
// QImage::Format_RGB32. Empty when the file is no JPEG this
// path handles (CMYK, or a scaled size past about 100 MB), so the caller can take the general path;
// throws ImagingError for damaged or truncated data.
std::optional<QImage> DecodeJpegCovering(const QString& path, int width, int height);

// The size of a JPEG file DecodeJpegCovering decodes, from its header as
// libjpeg reads it; empty for any other file (CMYK, damaged headers, no
// JPEG at all).
std::optional<QSize> JpegCoveringSize(const QString& path);

} // namespace murivista
