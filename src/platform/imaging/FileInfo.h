#pragma once

#include <QtGlobal>

namespace murivista {

// What GetFileInfo reports about a file without decoding its pixels.
struct FileInfo {
    qint16 Format = 0;       // format code, see FormatCodes.h
    qint32 Width = 0;        // pixels
    qint32 Height = 0;       // pixels
    qint16 BitsPerPixel = 0; // as the file stores it
    qint32 Page = 0;         // the page asked for, or the last page when asked beyond it
    qint32 PageCount = 0;    // pages, frames of an animation or video
    qint64 SizeDisk = 0;     // bytes
};

} // namespace murivista
