#pragma once

#include "platform/imaging/PendingPicture.h"

namespace murivista {

// An 8-bit RGB or RGBA PNG that is decoded whole (see WholeScaling.h) reads
// with Qt's own decoder: the same libpng and the same pixels as libvips',
// without loading libvips for it. Null for any other file.
std::unique_ptr<PendingPicture> OpenPngWithQt(const QString& path, const QByteArray& head);

} // namespace murivista
