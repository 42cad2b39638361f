#pragma once

#include <QImage>
#include <QString>
#include <vips/vips8>

namespace murivista {

// Full decodes larger than this many pixels are refused (about 512 MB as
// RGBA); resizing a pending file streams and has no such limit.
constexpr qint64 kMaxDecodedPixels = qint64(1) << 27;

// A picture file libvips has opened (header only) and not decoded yet.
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

    // `page` is 1-based and already within the file's pages. Throws
    // ImagingError(kErrorFileUnreadable) when the file cannot be opened.
    PendingPicture(Source source, int page);

    int Width() const { return header_.width(); }
    int Height() const { return header_.height(); }
    int Pages() const;
    const vips::VImage& Header() const { return header_; }

    // The whole page at its own size.
    QImage Decode() const;
    // The whole page squeezed to exactly width x height, shrinking while it
    // is read where the format allows (JPEG, WebP, HEIF, SVG, ...).
    // `opaque`: transparent parts over white, flattened before resizing.
    QImage DecodeAtSize(int width, int height, bool opaque) const;

private:
    QImage DecodeScaled(int width, int height) const;
    vips::VImage Open(int loaderPage) const;
    bool LoadedBy(const char* loader) const;
    bool ShrinksOnLoad() const;
    QString FileNameWithOptions() const;

    Source source_;
    int page_;
    bool multiPage_ = false;
    vips::VImage header_;
};

} // namespace murivista
