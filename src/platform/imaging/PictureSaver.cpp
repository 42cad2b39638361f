#include "platform/imaging/PictureSaver.h"

#include "platform/AtomicFile.h"
#include "platform/imaging/BitmapFile.h"
#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/MetafileWriter.h"
#include "platform/imaging/MonochromeFiles.h"
#include "platform/imaging/TargaFile.h"
#include "platform/imaging/VipsBridge.h"

#include <glib.h>
#include <memory>

namespace murivista {

namespace {

constexpr int kDefaultJpegQuality = 85;
// ImageMagick's policy on this system refuses larger pictures.
constexpr int kMagickMaxSide = 16384;
constexpr qint64 kMagickMaxPixels = qint64(128) * 1000 * 1000;
constexpr int kMetafileMaxSide = 32767;

[[noreturn]] void BadArgument(const QString& why) {
    throw ImagingError(kErrorBadArgument, why);
}

QByteArray TakeBlob(VipsBlob* blob) {
    size_t length = 0;
    const void* data = vips_blob_get(blob, &length);
    QByteArray bytes(static_cast<const char*>(data), qsizetype(length));
    vips_area_unref(VIPS_AREA(blob));
    return bytes;
}

vips::VImage ForDepth(const QImage& picture, int bits) {
    vips::VImage image = ToVImage(OpaqueRgb(picture));
    if (bits == 8) {
        return image.colourspace(VIPS_INTERPRETATION_B_W);
    }
    return image;
}

QByteArray Jpeg(const QImage& picture, int bits, int quality) {
    return TakeBlob(
        ForDepth(picture, bits)
            .jpegsave_buffer(
                vips::VImage::option()->set("Q", JpegQuality(quality))->set("strip", true)));
}

QByteArray Tiff(const QImage& picture, bool jpegCompressed, int quality) {
    vips::VOption* options = vips::VImage::option();
    if (jpegCompressed) {
        options->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_JPEG)
            ->set("Q", JpegQuality(quality));
        return TakeBlob(ToVImage(OpaqueRgb(picture)).tiffsave_buffer(options));
    }
    options->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW);
    return TakeBlob(ToVImage(picture).tiffsave_buffer(options));
}

QByteArray Png(const QImage& picture, int bits) {
    vips::VOption* options = vips::VImage::option()->set("compression", 6);
    if (bits > 0 && bits <= 8) {
        options->set("palette", true)->set("bitdepth", bits == 1 ? 1 : bits <= 4 ? 4 : 8);
    }
    return TakeBlob(ToVImage(picture).pngsave_buffer(options));
}

QByteArray WebP(const QImage& picture, int quality) {
    return TakeBlob(
        ToVImage(picture).webpsave_buffer(vips::VImage::option()->set("Q", JpegQuality(quality))));
}

QByteArray Magick(const QImage& picture, const char* magickFormat) {
    if (picture.width() > kMagickMaxSide || picture.height() > kMagickMaxSide ||
        qint64(picture.width()) * picture.height() > kMagickMaxPixels) {
        BadArgument(QStringLiteral("%1 pictures can be written up to %2 pixels a side")
                        .arg(QString::fromLatin1(magickFormat))
                        .arg(kMagickMaxSide));
    }
    EnsureVipsModules();
    return TakeBlob(ToVImage(OpaqueRgb(picture))
                        .magicksave_buffer(vips::VImage::option()->set("format", magickFormat)));
}

int PaletteBits(int bits) {
    if (bits == 0 || bits > 8) {
        return 24;
    }
    if (bits == 1 || bits == 4 || bits == 8) {
        return bits;
    }
    BadArgument(QStringLiteral("A Windows bitmap cannot hold %1 bits per pixel").arg(bits));
}

QByteArray Metafile(const QImage& picture) {
    if (picture.width() > kMetafileMaxSide || picture.height() > kMetafileMaxSide) {
        BadArgument(QStringLiteral("A metafile picture can be at most %1 pixels a side")
                        .arg(kMetafileMaxSide));
    }
    return WindowsMetafile(picture);
}

[[noreturn]] void NotWritable(int code) {
    const QString name = FormatName(qint16(code));
    throw ImagingError(kErrorFormatNotWritable,
                       name.isEmpty()
                           ? QStringLiteral("There is no picture format with the code %1").arg(code)
                           : QStringLiteral("Pictures cannot be saved as %1").arg(name));
}

QByteArray Encode(const QImage& picture, int code, int bits, int quality) {
    switch (code) {
    case format::Bmp:
        return WindowsBitmapFile(picture, PaletteBits(bits));
    case format::Jfif:
        return Jpeg(picture, bits, quality);
    case format::Tiff:
        return Tiff(picture, false, quality);
    case format::Jtif:
        return Tiff(picture, true, quality);
    case format::Png:
        return Png(picture, bits);
    case format::WebP:
        return WebP(picture, quality);
    case format::Pcx:
        return Magick(picture, "PCX");
    case format::Tga:
        return TargaFile(picture);
    case format::SunRaster:
        return Magick(picture, "SUN");
    case format::Pict:
        return Magick(picture, "PICT");
    case format::Psd:
        return Magick(picture, "PSD");
    case format::Wmf:
        return Metafile(picture);
    case format::MacPaint:
        return MacPaintFile(picture);
    case format::GemImg:
        return GemImageFile(picture);
    default:
        NotWritable(code);
    }
}

} // namespace

int JpegQuality(int compressionFactor) {
    if (compressionFactor < 2) {
        return kDefaultJpegQuality;
    }
    const int factor = qMin(compressionFactor, 255);
    return qBound(1, 100 - (factor - 2) * 99 / 253, 100);
}

void SavePicture(const QImage& picture, const QString& path, int code, int bitsPerPixel,
                 int quality) {
    if (code == format::Bmp && PaletteBits(bitsPerPixel) == 24) {
        // The wallpaper's and the thumbnails' format: written as it is made.
        const SaveResult saved = WriteWindowsBitmap24(picture, path);
        if (!saved.ok) {
            throw ImagingError(kErrorWriteFailed,
                               QStringLiteral("Cannot write %1: %2").arg(path, saved.error));
        }
        return;
    }
    EnsureVips();
    QByteArray bytes;
    try {
        bytes = Encode(picture, code, bitsPerPixel, quality);
    } catch (const vips::VError& error) {
        throw ImagingError(kErrorWriteFailed,
                           QStringLiteral("Cannot write %1 as %2: %3")
                               .arg(path, FormatName(qint16(code)), TakeVipsError(error)));
    }
    const SaveResult saved = SaveWholeFile(path, bytes);
    if (!saved.ok) {
        throw ImagingError(kErrorWriteFailed,
                           QStringLiteral("Cannot write %1: %2").arg(path, saved.error));
    }
}

} // namespace murivista
