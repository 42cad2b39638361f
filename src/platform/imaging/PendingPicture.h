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
    // `page` is 1-based and already within the file's pages. A non-empty
    // `magickCoder` ("PCX", "WMF", ...) has ImageMagick read the file with
    // that coder, for formats it cannot recognise by content. Throws
    // ImagingError(kErrorFileUnreadable) when the file cannot be opened.
    PendingPicture(QString path, int page, QByteArray magickCoder = {});

    int Width() const { return header_.width(); }
    int Height() const { return header_.height(); }
    int Pages() const;
    const vips::VImage& Header() const { return header_; }

    // The whole page at its own size.
    QImage Decode() const;
    // The whole page squeezed to exactly width x height, shrinking while it
    // is read where the format allows (JPEG, WebP, HEIF, SVG, ...).
    QImage DecodeAtSize(int width, int height) const;

private:
    vips::VImage Open(int loaderPage) const;
    bool IsJpeg() const;
    QString FileNameWithOptions() const;

    QString path_;
    int page_;
    QByteArray magickCoder_;
    bool multiPage_ = false;
    vips::VImage header_;
};

} // namespace murivista
