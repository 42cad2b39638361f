// Feeds arbitrary bytes, as a PNG file held in memory, to the plain PNG
// reader and decoder: nothing may crash, hang or read outside the file,
// and a picture decoded must have the size its header told.
#include "platform/imaging/PlainPng.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<murivista::PlainPngLayout> layout = murivista::ReadPlainPngLayout(file);
    constexpr qint64 kMaxPixels = 4096 * 4096;
    for (const murivista::PngPixels pixels :
         {murivista::PngPixels::AsStored, murivista::PngPixels::OverWhite}) {
        const std::optional<QImage> picture = murivista::DecodePlainPng(file, kMaxPixels, pixels);
        if (picture && (!layout || picture->size() != layout->size)) {
            std::abort(); // decoded a picture whose header did not read
        }
    }
    return 0;
}
