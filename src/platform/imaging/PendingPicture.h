#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

namespace murivista {

// Full decodes larger than this many pixels are refused (about 512 MB as
// RGBA); resizing a pending file streams and has no such limit.
constexpr qint64 kMaxDecodedPixels = qint64(1) << 27;

// A picture file libvips has opened (header only) and not decoded yet. Every
// decode throws ImagingError(kErrorFileUnreadable) when the file turns out
// damaged or too large.
class PendingPicture {
public:
    struct Source {
        QString path;
        // The libvips loader to open it with; empty lets libvips choose.
        QByteArray loader;
        // Non-empty ("PCX", "WMF", ...): ImageMagick reads the file with
        // that coder, for formats it cannot recognise by content.
        QByteArray magickCoder;
    };

    virtual ~PendingPicture() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Pages() const = 0;
    // Bits a pixel as the file's samples come: 8, 16 or 32 for each band.
    virtual qint16 SampleBits() const = 0;
    // The format code the libvips loader `loader` that opened it implies,
    // for a file whose signature named none.
    virtual qint16 FormatFromLoader(const QByteArray& loader) const = 0;

    // The whole page at its own size.
    virtual QImage Decode() const = 0;
    // The whole page squeezed to exactly width x height, shrinking while it
    // is read where the format allows (JPEG, WebP, HEIF, SVG, ...).
    // `opaque`: transparent parts over white, flattened before resizing.
    virtual QImage DecodeAtSize(int width, int height, bool opaque) const = 0;
};

} // namespace murivista
