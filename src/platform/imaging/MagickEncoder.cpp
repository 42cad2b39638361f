/*
 * Encodes a QImage as the bytes of a file, in memory, through ImageMagick. The pixels are packed
 * as RGB bytes and made into an ImageMagick image, which gets its depth, type and format name
 * before ImageToBlob writes it. One ExceptionInfo serves both library calls, and Reason turns what
 * it gathered into the caller's error text.
 */
#include "platform/imaging/MagickEncoder.h"

#include <QCoreApplication>
#include <cstring>
#include <magick/MagickCore.h>
#include <memory>
#include <mutex>

namespace murivista {

namespace {

// libvips' own ImageMagick saver leaves the 16-bit depth of ImageMagick's
// build on the picture, so that Photoshop files came out at 16 bits a
// channel; this one sets the depth and type itself.

struct Deleters {
    void operator()(ExceptionInfo* e) const { DestroyExceptionInfo(e); }
    void operator()(Image* i) const { DestroyImage(i); }
    void operator()(ImageInfo* i) const { DestroyImageInfo(i); }
};

void StartMagick() {
    // The library is set up once per process, even when several threads encode at the same time;
    // MagickFalse keeps it from installing its own signal handlers.
    static std::once_flag started;
    std::call_once(started, [] { MagickCoreGenesis(nullptr, MagickFalse); });
}

QString Reason(const ExceptionInfo& exception) {
    QString text = QString::fromLocal8Bit(exception.reason ? exception.reason : "");
    if (exception.description) {
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(exception.description));
    }
    // An encode can yield nothing without recording an exception, so the text is never left empty.
    return text.isEmpty()
               ? QCoreApplication::translate("MagickEncoder", "ImageMagick wrote nothing")
               : text;
}

// The rows packed without padding, as ConstituteImage reads them.
QByteArray PackedRgb(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // QImage aligns its rows to four bytes: at width 5 a row takes 15 bytes here but 16 in `rgb`,
    // hence the copy row by row.
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    QByteArray packed(rowBytes * rgb.height(), Qt::Uninitialized);
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(packed.data() + y * rowBytes, rgb.constScanLine(y), size_t(rowBytes));
    }
    return packed;
}

} // namespace

QByteArray EncodeWithMagick(const QImage& picture, const QByteArray& magickFormat, QString& error) {
    StartMagick();
    std::unique_ptr<ExceptionInfo, Deleters> exception(AcquireExceptionInfo());
    const QByteArray pixels = PackedRgb(picture);
    std::unique_ptr<Image, Deleters> image(
        ConstituteImage(size_t(picture.width()), size_t(picture.height()), "RGB", CharPixel,
                        pixels.constData(), exception.get()));
    if (!image) {
        error = Reason(*exception);
        return {};
    }
    std::unique_ptr<ImageInfo, Deleters> info(AcquireImageInfo());
    info->depth = 8;
    info->type = TrueColorType;
    SetImageDepth(image.get(), 8);
    SetImageType(image.get(), TrueColorType);
    CopyMagickString(info->magick, magickFormat.constData(), MaxTextExtent);
    CopyMagickString(image->magick, magickFormat.constData(), MaxTextExtent);
    size_t length = 0;
    void* blob = ImageToBlob(info.get(), image.get(), &length, exception.get());
    // A blob of length zero counts as a failure too, and still has to be released.
    if (blob == nullptr || length == 0) {
        if (blob) {
            RelinquishMagickMemory(blob);
        }
        error = Reason(*exception);
        return {};
    }
    // QByteArray copies the bytes, so ImageMagick's own block can be released straight after.
    QByteArray bytes(static_cast<const char*>(blob), qsizetype(length));
    RelinquishMagickMemory(blob);
    return bytes;
}

} // namespace murivista
