#pragma once

#include "platform/imaging/FileInfo.h"
#include "platform/imaging/PendingPicture.h"

#include <QString>
#include <memory>

namespace murivista {

// Which library decodes a file.
enum class Decoder { Vips, Qt, Video, GemImage };

struct Examination {
    FileInfo info;
    Decoder decoder = Decoder::Vips;
    std::unique_ptr<PendingPicture> pending; // the opened page, for Decoder::Vips
};

// Measures page `page` (1-based; beyond the last means the last) of a file
// without decoding its pixels. Throws ImagingError(kErrorFileUnreadable).
Examination ExamineFile(const QString& path, int page);

} // namespace murivista
