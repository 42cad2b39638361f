#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace murivista {

// What the chunks before an 8-bit RGB or RGBA PNG's pixels tell of it: its
// size, and whether it has alpha (an alpha channel, or an RGB picture's
// transparent colour). Empty for any other PNG, and for one whose first
// pixel chunk does not start within `head`.
struct PlainPngLayout {
    QSize size;
    bool alpha = false;
};
std::optional<PlainPngLayout> ReadPlainPngLayout(const QByteArray& head);

// The pixels DecodePlainPng gives: as stored (Format_RGBA8888 with an alpha
// channel, Format_ARGB32 for an RGB picture with a transparent colour,
// Format_RGB32 otherwise), or flattened over white into Format_RGB32, as a
// format without alpha shows them (the same pixels as Qt premultiplying
// and painting them over white).
enum class PngPixels { AsStored, OverWhite };

// Decodes a whole 8-bit, non-interlaced RGB or RGBA PNG held in `file`: the
// pixel data inflated in one pass by libdeflate (several times faster than
// zlib's inflate on a picture), unfiltered row by row and written straight
// into the picture's layout, in buffers backed by large pages. Empty for
// any other PNG, for one of more than `maxPixels`, and for one whose pixels
// are damaged, cut short or followed by more, which are left to the
// decoders that judge those.
std::optional<QImage> DecodePlainPng(const QByteArray& file, qint64 maxPixels,
                                     PngPixels pixels = PngPixels::AsStored);

} // namespace murivista
