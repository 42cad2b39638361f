/*
 * Turns a picture into the bytes of a chosen file format and puts them on disk. SavePicture is the
 * way in: a 24-bit Windows bitmap goes straight to its own writer, while the other cases are
 * encoded whole in memory by Encode and then handed to SaveWholeFile. Encode chooses by format
 * code between the bitmap, Targa, metafile and monochrome writers and libvips, which also carries
 * the formats ImageMagick writes. Failures found here are thrown as ImagingError, and because
 * encoding ends before SaveWholeFile is called, a depth, size or format refused by Encode leaves
 * the file at the path untouched.
 */
#include "platform/imaging/PictureSaver.h"

#include "platform/AtomicFile.h"
#include "platform/imaging/BitmapFile.h"
#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/MetafileWriter.h"
#include "platform/imaging/MonochromeFiles.h"
#include "platform/imaging/TargaFile.h"
#include "platform/imaging/VipsLoader.h"

#include <QCoreApplication>

namespace murivista {

namespace {

constexpr int kDefaultJpegQuality = 85;
// ImageMagick's policy on this system refuses larger pictures.
constexpr int kMagickMaxSide = 16384;
// A limit on the area beside the one on the sides: 16384 by 7812 is 127,991,808 pixels and passes,
// 16384 by 7813 is 128,008,192 and is refused.
constexpr qint64 kMagickMaxPixels = qint64(128) * 1000 * 1000;
constexpr int kMetafileMaxSide = 32767;

[[noreturn]] void BadArgument(const QString& why) {
    throw ImagingError(kErrorBadArgument, why);
}

// Writes `path`'s picture through libvips.
QByteArray WithVips(const QString& path, int code, const QImage& picture, VipsSave kind, int bits,
                    int quality, const QByteArray& magickFormat = {}) {
    // `path` and `code` serve only the error text here. `quality` is still a compression factor,
    // which JpegQuality converts in the call, so callers must not convert it first. An empty
    // result is the sign of failure, with the reason left in `error`.
    QString error;
    const QByteArray bytes =
        EncodeWithVips(picture, kind, magickFormat, bits, JpegQuality(quality), error);
    if (bytes.isEmpty()) {
        throw ImagingError(kErrorWriteFailed,
                           QCoreApplication::translate("PictureSaver", "Cannot write %1 as %2: %3")
                               .arg(path, FormatName(qint16(code)), error));
    }
    return bytes;
}

QByteArray Magick(const QString& path, int code, const QImage& picture, const char* magickFormat) {
    if (picture.width() > kMagickMaxSide || picture.height() > kMagickMaxSide ||
        qint64(picture.width()) * picture.height() > kMagickMaxPixels) {
        BadArgument(QCoreApplication::translate("PictureSaver",
                                                "%1 pictures can be written up to %2 pixels a side")
                        .arg(QString::fromLatin1(magickFormat))
                        .arg(kMagickMaxSide));
    }
    // Flattened whatever depth was asked for, so transparency does not reach these formats. The
    // caller's depth and factor are not passed on: both are 0, and JpegQuality turns that factor
    // into the default 85.
    return WithVips(path, code, OpaqueRgb(picture), VipsSave::Magick, 0, 0, magickFormat);
}

// The depth a bitmap is written at: 0 and everything above 8 become 24, so 16 and 32 do too; 1, 4
// and 8 stay as they are; the rest, such as 2 or a negative depth, throw.
int PaletteBits(int bits) {
    if (bits == 0 || bits > 8) {
        return 24;
    }
    if (bits == 1 || bits == 4 || bits == 8) {
        return bits;
    }
    BadArgument(QCoreApplication::translate("PictureSaver",
                                            "A Windows bitmap cannot hold %1 bits per pixel")
                    .arg(bits));
}

QByteArray Metafile(const QImage& picture) {
    if (picture.width() > kMetafileMaxSide || picture.height() > kMetafileMaxSide) {
        BadArgument(QCoreApplication::translate(
                        "PictureSaver", "A metafile picture can be at most %1 pixels a side")
                        .arg(kMetafileMaxSide));
    }
    return WindowsMetafile(picture);
}

// An empty name from FormatName marks a code that stands for no known format, and the message then
// gives the number itself. Being noreturn, it lets Encode end its default case without a value.
[[noreturn]] void NotWritable(int code) {
    const QString name = FormatName(qint16(code));
    throw ImagingError(
        kErrorFormatNotWritable,
        name.isEmpty()
            ? QCoreApplication::translate("PictureSaver",
                                          "There is no picture format with the code %1")
                  .arg(code)
            : QCoreApplication::translate("PictureSaver", "Pictures cannot be saved as %1")
                  .arg(name));
}

QByteArray Encode(const QString& path, const QImage& picture, int code, int bits, int quality) {
    switch (code) {
    // Only 1, 4 or 8 bits arrive here, since SavePicture has already written the bitmaps for which
    // PaletteBits gives 24.
    case format::Bmp:
        return WindowsBitmapFile(picture, PaletteBits(bits));
    case format::Jfif:
        return WithVips(path, code, OpaqueRgb(picture), VipsSave::Jpeg, bits, quality);
    case format::Tiff:
        return WithVips(path, code, picture, VipsSave::TiffLzw, bits, quality);
    case format::Jtif:
        return WithVips(path, code, OpaqueRgb(picture), VipsSave::TiffJpeg, bits, quality);
    case format::Png:
        return WithVips(path, code, picture, VipsSave::Png, bits, quality);
    case format::WebP:
        return WithVips(path, code, picture, VipsSave::WebP, bits, quality);
    case format::Pcx:
        return Magick(path, code, picture, "PCX");
    case format::Tga:
        return TargaFile(picture);
    case format::SunRaster:
        return Magick(path, code, picture, "SUN");
    case format::Pict:
        return Magick(path, code, picture, "PICT");
    case format::Psd:
        return Magick(path, code, picture, "PSD");
    case format::Eps:
        // The system's policy refuses ImageMagick's "EPS" coder because it
        // reads through Ghostscript; the Level 3 writer reads nothing.
        return Magick(path, code, picture, "EPS3");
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
    // Maps 2..255 linearly onto 100..1, with larger factors counted as 255. Factor 2 gives 100,
    // factor 255 gives 100 - 253 * 99 / 253 = 1, and factor 50 gives 100 - 4752 / 253 = 82, the
    // division rounding down.
    const int factor = qMin(compressionFactor, 255);
    return qBound(1, 100 - (factor - 2) * 99 / 253, 100);
}

void SavePicture(const QImage& picture, const QString& path, int code, int bitsPerPixel,
                 int quality) {
    // The format is tested first, so PaletteBits, which throws for depths such as 2, judges
    // bitmaps alone.
    if (code == format::Bmp && PaletteBits(bitsPerPixel) == 24) {
        // The wallpaper's and the thumbnails' format: written as it is made.
        const SaveResult saved = WriteWindowsBitmap24(picture, path);
        if (!saved.ok) {
            throw ImagingError(kErrorWriteFailed,
                               QCoreApplication::translate("PictureSaver", "Cannot write %1: %2")
                                   .arg(path, saved.error));
        }
        return;
    }
    // 24 bits leave no room for transparency: it is flattened onto white, as
    // the wallpaper is, whichever format holds the pixels.
    const QImage pixels = bitsPerPixel == 24 ? OpaqueRgb(picture) : picture;
    const QByteArray bytes = Encode(path, pixels, code, bitsPerPixel, quality);
    const SaveResult saved = SaveWholeFile(path, bytes, Links::Replace);
    if (!saved.ok) {
        throw ImagingError(kErrorWriteFailed,
                           QCoreApplication::translate("PictureSaver", "Cannot write %1: %2")
                               .arg(path, saved.error));
    }
}

} // namespace murivista
