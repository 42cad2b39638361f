/*
 * Opens a picture through libvips and decodes it on request, whole or at a given size. The
 * constructor keeps the opened image in `header_`, which the later calls query and decode. Scaling
 * a JPEG or another format libvips opens itself goes back to the file by path, while ImageMagick
 * pictures are resized from `header_`. Errors from libvips while opening or decoding become
 * ImagingError through Unreadable.
 */
#include "platform/imaging/PendingPicture.h"

#include "platform/imaging/ImagingError.h"
#include "platform/imaging/JpegScaledDecoder.h"
#include "platform/imaging/VipsBridge.h"

#include <string_view>

namespace murivista {

namespace {

// Being noreturn, it can end a catch block in a function that must return a value.
[[noreturn]] void Unreadable(const QString& path, const QString& why) {
    throw ImagingError(kErrorFileUnreadable,
                       QStringLiteral("Cannot read the picture %1: %2").arg(path, why));
}

} // namespace

PendingPicture::PendingPicture(QString path, int page, QByteArray magickCoder)
    : path_(std::move(path)), page_(page), magickCoder_(std::move(magickCoder)) {
    EnsureVips();
    // The first page is opened to learn the page count. Only a later page of a multi-page file
    // needs a second opening; `page_` counts from 1 and the loader from 0, so page 3 is opened as
    // 2.
    header_ = Open(0);
    multiPage_ = header_.get_typeof("n-pages") != 0 && header_.get_int("n-pages") > 1;
    if (multiPage_ && page_ > 1) {
        header_ = Open(page_ - 1);
    }
}

int PendingPicture::Pages() const {
    return multiPage_ ? header_.get_int("n-pages") : 1;
}

vips::VImage PendingPicture::Open(int loaderPage) const {
    try {
        vips::VOption* options = vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_TRUNCATED);
        if (loaderPage > 0) {
            options->set("page", loaderPage);
        }
        if (magickCoder_ == "WMF") {
            // Metafiles are drawn at screen resolution, as Windows shows them.
            options->set("density", "96");
        }
        if (!magickCoder_.isEmpty()) {
            // ImageMagick takes the coder as a prefix to the file name, which overrides its own
            // detection.
            const QByteArray coded = magickCoder_ + ':' + path_.toLocal8Bit();
            return vips::VImage::magickload(coded.constData(), options);
        }
        return vips::VImage::new_from_file(path_.toLocal8Bit().constData(), options);
    } catch (const vips::VError& error) {
        Unreadable(path_, TakeVipsError(error));
    }
}

QImage PendingPicture::Decode() const {
    // Multiplied in 64 bits; exactly 2^27 pixels, such as 16384 x 8192, still pass.
    if (qint64(Width()) * Height() > kMaxDecodedPixels) {
        Unreadable(path_, QStringLiteral("%1 x %2 pixels is too large").arg(Width()).arg(Height()));
    }
    try {
        return ToQImage(header_);
    } catch (const vips::VError& error) {
        Unreadable(path_, TakeVipsError(error));
    }
}

QString PendingPicture::FileNameWithOptions() const {
    // The thumbnail call opens the file by name, so the page has to travel inside the name: page 3
    // gives "[page=2]".
    return multiPage_ ? QStringLiteral("%1[page=%2]").arg(path_).arg(page_ - 1) : path_;
}

bool PendingPicture::IsJpeg() const {
    // The type is asked first because reading a missing field throws.
    return magickCoder_.isEmpty() && header_.get_typeof("vips-loader") != 0 &&
           std::string_view(header_.get_string("vips-loader")) == "jpegload";
}

QImage PendingPicture::DecodeAtSize(int width, int height) const {
    try {
        if (IsJpeg()) {
            // libjpeg-turbo's scaled decode is leaner than the general loader
            // for the big photographs wallpapers come from.
            if (std::optional<QImage> covering = DecodeJpegCovering(path_, width, height)) {
                // The scales are relative to the reduced picture, not the file's full size. From
                // 1000 x 800 to 800 x 600 they are 0.8 across and 0.75 down.
                return ToQImage(ToVImage(*covering).resize(
                    double(width) / covering->width(),
                    vips::VImage::option()->set("vscale", double(height) / covering->height())));
            }
        }
        if (!magickCoder_.isEmpty()) {
            // ImageMagick decodes whole pictures anyway: resize what it read.
            return ToQImage(header_.thumbnail_image(
                width,
                vips::VImage::option()->set("height", height)->set("size", VIPS_SIZE_FORCE)));
        }
        // Forcing the size gives exactly width x height even when the proportions differ. Without
        // `no_rotate` libvips would turn the picture by its orientation tag before fitting it.
        vips::VImage small =
            vips::VImage::thumbnail(FileNameWithOptions().toLocal8Bit().constData(), width,
                                    vips::VImage::option()
                                        ->set("height", height)
                                        ->set("size", VIPS_SIZE_FORCE)
                                        ->set("no_rotate", true)
                                        ->set("fail_on", VIPS_FAIL_ON_TRUNCATED));
        return ToQImage(small);
    } catch (const vips::VError& error) {
        Unreadable(path_, TakeVipsError(error));
    }
}

} // namespace murivista
