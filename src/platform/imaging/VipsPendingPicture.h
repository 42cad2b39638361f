#pragma once

#include "platform/imaging/PendingPicture.h"

#include <vips/vips8>

namespace murivista {

// A PendingPicture on libvips; part of the imaging module.
class VipsPendingPicture final : public PendingPicture {
public:
    // `page` is 1-based and already within the file's pages. Throws
    // ImagingError(kErrorFileUnreadable) when the file cannot be opened.
    VipsPendingPicture(Source source, int page);

    int Width() const override { return header_.width(); }
    int Height() const override { return header_.height(); }
    int Pages() const override;
    qint16 SampleBits() const override;
    qint16 FormatFromLoader(const QByteArray& loader) const override;
    QImage Decode() const override;
    QImage DecodeAtSize(int width, int height, bool opaque) const override;

private:
    QImage DecodeScaled(int width, int height, bool opaque) const;
    vips::VImage Open(int loaderPage) const;
    bool LoadedBy(const char* loader) const;
    bool ShrinksOnLoad() const;
    bool EnlargesRaster(int width, int height) const;
    QString FileNameWithOptions() const;

    Source source_;
    int page_;
    bool multiPage_ = false;
    vips::VImage header_;
};

} // namespace murivista
