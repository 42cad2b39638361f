#include "platform/imaging/VipsPendingPicture.h"

#include "platform/imaging/CubicEnlarging.h"
#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/JpegScaledDecoder.h"
#include "platform/imaging/VipsBridge.h"
#include "platform/imaging/WholeScaling.h"

#include <QCoreApplication>
#include <QList>
#include <string_view>

namespace murivista {

namespace {

[[noreturn]] void Unreadable(const QString& path, const QString& why) {
    throw ImagingError(
        kErrorFileUnreadable,
        QCoreApplication::translate("VipsPendingPicture", "Cannot read the picture %1: %2")
            .arg(path, why));
}

// The same for pictures too large to decode whole: libvips' default
// (Lanczos) kernel, on 8-bit samples where it can: transparency is resampled
// premultiplied, as libvips' thumbnail does it, but without its float path.
vips::VImage Resized(vips::VImage image, int width, int height) {
    // Width and height have factors of their own, as the target need not keep the proportions:
    // 8000 x 6000 to 2000 x 1000 gives 0.25 across and about 0.167 down. The resize call that
    // receives `scale` also frees it, so each path may use it once.
    const double across = double(width) / image.width();
    vips::VOption* scale = vips::VImage::option()->set("vscale", double(height) / image.height());
    if (!image.has_alpha()) {
        return image.resize(across, scale);
    }
    // premultiply() and unpremultiply() give float samples. Deeper pictures are resized in float
    // and cast back at the end; 8-bit ones are cast back before the resize too, which keeps that
    // costly step on bytes.
    const VipsBandFormat samples = image.format();
    if (samples != VIPS_FORMAT_UCHAR) {
        return image.premultiply().resize(across, scale).unpremultiply().cast(samples);
    }
    return image.premultiply()
        .cast(VIPS_FORMAT_UCHAR)
        .resize(across, scale)
        .unpremultiply()
        .cast(VIPS_FORMAT_UCHAR);
}

} // namespace

// The first page is opened to learn the page count, then a later page replaces it in header_.
// Loaders count from 0, so page 3 is opened as 2.
VipsPendingPicture::VipsPendingPicture(Source source, int page)
    : source_(std::move(source)), page_(page) {
    // A coder name means ImageMagick reads the file, and its loader comes with the optional
    // modules.
    if (source_.magickCoder.isEmpty()) {
        EnsureVips();
    } else {
        EnsureVipsModules();
    }
    header_ = Open(0);
    // Not every loader sets "n-pages", and get_int throws when the field is missing, so its
    // presence is tested first.
    multiPage_ = header_.get_typeof("n-pages") != 0 && header_.get_int("n-pages") > 1;
    if (multiPage_ && page_ > 1) {
        header_ = Open(page_ - 1);
    }
}

int VipsPendingPicture::Pages() const {
    return multiPage_ ? header_.get_int("n-pages") : 1;
}

// Bits of a whole pixel, all bands together: 8-bit RGB gives 24, 16-bit RGBA gives 64. Sample
// formats not listed count as 32 bits a band.
qint16 VipsPendingPicture::SampleBits() const {
    switch (header_.format()) {
    case VIPS_FORMAT_UCHAR:
    case VIPS_FORMAT_CHAR:
        return qint16(8 * header_.bands());
    case VIPS_FORMAT_USHORT:
    case VIPS_FORMAT_SHORT:
        return qint16(16 * header_.bands());
    default:
        return qint16(32 * header_.bands());
    }
}

qint16 VipsPendingPicture::FormatFromLoader(const QByteArray& loader) const {
    // HEIC and AVIF files share one loader; the compression recorded in the header tells them
    // apart.
    if (loader.startsWith("VipsForeignLoadHeif")) {
        const bool av1 = header_.get_typeof("heif-compression") != 0 &&
                         QByteArray(header_.get_string("heif-compression")) == "av1";
        return av1 ? format::Avif : format::Heif;
    }
    // Matched by prefix, because libvips ends these class names with the kind of input, such as
    // File or Buffer.
    static const QList<QPair<QByteArray, qint16>> loaders = {
        {"VipsForeignLoadWebp", format::WebP}, {"VipsForeignLoadJxl", format::JpegXl},
        {"VipsForeignLoadSvg", format::Svg},   {"VipsForeignLoadJp2k", format::Jpeg2000},
        {"VipsForeignLoadPpm", format::Pnm},
    };
    for (const auto& [prefix, code] : loaders) {
        if (loader.startsWith(prefix)) {
            return code;
        }
    }
    return format::OtherPicture;
}

vips::VImage VipsPendingPicture::Open(int loaderPage) const {
    try {
        // Read once, top to bottom: the loader then streams instead of
        // decoding into a buffer of its own first.
        vips::VOption* options = vips::VImage::option()
                                     ->set("fail_on", VIPS_FAIL_ON_TRUNCATED)
                                     ->set("access", VIPS_ACCESS_SEQUENTIAL);
        // Left out for the first page, so a loader without a "page" option is not handed one.
        if (loaderPage > 0) {
            options->set("page", loaderPage);
        }
        if (source_.magickCoder == "WMF") {
            // Metafiles are drawn at screen resolution, as Windows shows them.
            options->set("density", "96");
        }
        const QByteArray path = source_.path.toLocal8Bit();
        // ImageMagick takes a "CODER:path" name as an order to use that coder instead of judging
        // by content.
        if (!source_.magickCoder.isEmpty()) {
            const QByteArray coded = source_.magickCoder + ':' + path;
            return vips::VImage::magickload(coded.constData(), options);
        }
        if (source_.loader.isEmpty()) {
            return vips::VImage::new_from_file(path.constData(), options);
        }
        // With a loader already chosen, the operation is called by name, so libvips does not
        // search for one again; the call fills `image` through "out".
        vips::VImage image;
        vips::VImage::call(source_.loader.constData(),
                           options->set("filename", path.constData())->set("out", &image));
        return image;
    } catch (const vips::VError& error) {
        Unreadable(source_.path, TakeVipsError(error));
    }
}

QImage VipsPendingPicture::Decode() const {
    if (qint64(Width()) * Height() > kMaxDecodedPixels) {
        Unreadable(source_.path,
                   QCoreApplication::translate("VipsPendingPicture", "%1 x %2 pixels is too large")
                       .arg(Width())
                       .arg(Height()));
    }
    try {
        return ToQImage(header_);
    } catch (const vips::VError& error) {
        Unreadable(source_.path, TakeVipsError(error));
    }
}

// The name thumbnail() opens, with libvips' load options in brackets: page 3 of a file becomes
// "path[page=2]".
QString VipsPendingPicture::FileNameWithOptions() const {
    return multiPage_ ? QStringLiteral("%1[page=%2]").arg(source_.path).arg(page_ - 1)
                      : source_.path;
}

// Compares the whole nickname libvips recorded in the header, so "jpegload" does not match
// "jpegload_buffer". Files given to an ImageMagick coder match no loader here.
bool VipsPendingPicture::LoadedBy(const char* loader) const {
    return source_.magickCoder.isEmpty() && header_.get_typeof("vips-loader") != 0 &&
           std::string_view(header_.get_string("vips-loader")) == loader;
}

// Loaders that decode at a smaller size when asked (libvips' thumbnail asks).
bool VipsPendingPicture::ShrinksOnLoad() const {
    for (const char* loader :
         {"webpload", "heifload", "svgload", "jp2kload", "jxlload", "pdfload"}) {
        if (LoadedBy(loader)) {
            return true;
        }
    }
    return false;
}

// A picture made larger on both axes (at least one of them longer) from
// its pixels, not drawn at that size (SVG, PDF).
bool VipsPendingPicture::EnlargesRaster(int width, int height) const {
    const bool larger =
        width >= Width() && height >= Height() && (width > Width() || height > Height());
    return larger && !LoadedBy("svgload") && !LoadedBy("pdfload");
}

QImage VipsPendingPicture::DecodeAtSize(int width, int height, bool opaque) const {
    // A picture read whole comes flattened already; the others are resampled
    // premultiplied, then flattened: the same as flattening first, on far
    // fewer pixels.
    const QImage picture = DecodeScaled(width, height, opaque);
    return opaque ? OverWhite(picture) : picture;
}

QImage VipsPendingPicture::DecodeScaled(int width, int height, bool opaque) const {
    try {
        if (LoadedBy("jpegload")) {
            // libjpeg's scaled decode is leaner than the general loader for
            // the big photographs wallpapers come from.
            if (std::optional<QImage> covering = DecodeJpegCovering(source_.path, width, height)) {
                return ScaledSmoothly(std::move(*covering), width, height);
            }
        }
        if (!ShrinksOnLoad()) {
            // Read whole anyway (PNG, TIFF, GIF, ImageMagick's formats).
            if (qint64(Width()) * Height() <= kMaxPixelsScaledWhole) {
                return ScaledSmoothly(ToQImage32(header_), width, height, opaque);
            }
            return ToQImage(Resized(header_, width, height));
        }
        if (EnlargesRaster(width, height)) {
            // A decoder's shrinking gains nothing here; the pixels are
            // libvips' resize's, without its two-dimensional interpolation.
            QImage enlarged = EnlargedCubic(ToQImage32(header_), width, height);
            if (enlarged.isNull()) {
                vips_error("murivista", "out of memory");
                throw vips::VError();
            }
            return enlarged;
        }
        vips::VImage small =
            vips::VImage::thumbnail(FileNameWithOptions().toLocal8Bit().constData(), width,
                                    vips::VImage::option()
                                        ->set("height", height)
                                        ->set("size", VIPS_SIZE_FORCE)
                                        ->set("no_rotate", true)
                                        ->set("fail_on", VIPS_FAIL_ON_TRUNCATED));
        return ToQImage(small);
    } catch (const vips::VError& error) {
        Unreadable(source_.path, TakeVipsError(error));
    }
}

} // namespace murivista
