#pragma once

#include "platform/imaging/FileInfo.h"
#include "platform/imaging/PendingPicture.h"

#include <QString>
#include <memory>

namespace murivista {

// How a file is decoded: Pending, when its pixels are needed (by libvips, or
// by Qt for a plain PNG), the others at once.
enum class Decoder { Pending, Qt, Video, GemImage };

struct Examination {
    FileInfo info;
    Decoder decoder = Decoder::Pending;
    std::unique_ptr<PendingPicture> pending; // the opened page, for Decoder::Pending
};

// Measures page `page` (1-based; beyond the last means the last) of a file
// without decoding its pixels. Throws ImagingError(kErrorFileUnreadable).
Examination ExamineFile(const QString& path, int page);

} // namespace murivista
