/*
 * Turns a QImage into the bytes of an encoded file, all in memory. ImageMagick's formats are
 * handed straight on; for the others the picture is copied into a libvips image, saved to a blob
 * with options chosen by kind and depth, and the blob is copied into a QByteArray. Errors thrown
 * by libvips on the way are caught in one place and become an empty result with a text.
 */
#include "platform/imaging/VipsEncoder.h"

#include "platform/imaging/MagickEncoder.h"
#include "platform/imaging/VipsBridge.h"

#include <glib.h>

namespace murivista {

namespace {

// Takes over the caller's reference to the blob: `data` points into it, so the bytes are copied
// out before the reference is dropped.
QByteArray TakeBlob(VipsBlob* blob) {
    size_t length = 0;
    const void* data = vips_blob_get(blob, &length);
    QByteArray bytes(static_cast<const char*>(data), qsizetype(length));
    vips_area_unref(VIPS_AREA(blob));
    return bytes;
}

vips::VImage ForDepth(const QImage& picture, int bits) {
    vips::VImage image = ToVImage(picture);
    // 8 bits a pixel means grey here, so the JPEG is written from one band; other depths pass
    // unchanged.
    if (bits == 8) {
        return image.colourspace(VIPS_INTERPRETATION_B_W);
    }
    return image;
}

vips::VOption* TiffOptions(VipsSave kind, int quality) {
    vips::VOption* options = vips::VImage::option();
    if (kind == VipsSave::TiffJpeg) {
        return options->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_JPEG)->set("Q", quality);
    }
    return options->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW);
}

vips::VOption* PngOptions(int bits) {
    vips::VOption* options = vips::VImage::option()->set("compression", 6);
    if (bits > 0 && bits <= 8) {
        // Depths are rounded up to 1, 4 or 8: 2 bits a pixel gives 4, 5 gives 8. 0 or 24 gets no
        // palette.
        options->set("palette", true)->set("bitdepth", bits == 1 ? 1 : bits <= 4 ? 4 : 8);
    }
    return options;
}

VipsBlob* Encode(const QImage& picture, VipsSave kind, int bits, int quality) {
    switch (kind) {
    case VipsSave::Jpeg:
        return ForDepth(picture, bits)
            .jpegsave_buffer(vips::VImage::option()->set("Q", quality)->set("strip", true));
    case VipsSave::TiffLzw:
    case VipsSave::TiffJpeg:
        return ToVImage(picture).tiffsave_buffer(TiffOptions(kind, quality));
    case VipsSave::Png:
        return ToVImage(picture).pngsave_buffer(PngOptions(bits));
    case VipsSave::WebP:
        return ToVImage(picture).webpsave_buffer(vips::VImage::option()->set("Q", quality));
    case VipsSave::Magick:
        break; // EncodeWithMagick
    }
    return nullptr;
}

} // namespace

QByteArray EncodePicture(const QImage& picture, VipsSave kind, const QByteArray& magickFormat,
                         int bitsPerPixel, int quality, QString& error) {
    if (kind == VipsSave::Magick) {
        return EncodeWithMagick(picture, magickFormat, error);
    }
    EnsureVips();
    try {
        return TakeBlob(Encode(picture, kind, bitsPerPixel, quality));
    } catch (const vips::VError& failure) {
        error = TakeVipsError(failure);
        return {};
    }
}

} // namespace murivista
