#include "platform/imaging/JpegScaledDecoder.h"

#include "platform/imaging/ImagingError.h"

#include <QFile>
#include <memory>
#include <turbojpeg.h>

namespace murivista {

namespace {

// Past this (about 100 MB of pixels) the streaming general path is used.
constexpr qint64 kMaxScaledPixels = qint64(1) << 25;

struct HandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, HandleDeleter>;

[[noreturn]] void Damaged(const QString& path, const char* why) {
    throw ImagingError(
        kErrorFileUnreadable,
        QStringLiteral("Cannot read the picture %1: %2").arg(path, QString::fromUtf8(why)));
}

// The smallest scale whose output is at least width x height.
tjscalingfactor CoveringScale(int fileWidth, int fileHeight, int width, int height) {
    for (const int denominator : {8, 4, 2}) {
        const tjscalingfactor scale{1, denominator};
        if (TJSCALED(fileWidth, scale) >= width && TJSCALED(fileHeight, scale) >= height) {
            return scale;
        }
    }
    return {1, 1};
}

} // namespace

std::optional<QImage> DecodeJpegCovering(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Damaged(path, "cannot be opened");
    }
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const Decompressor decompressor(tjInitDecompress());
    int fileWidth = 0;
    int fileHeight = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (!decompressor ||
        tjDecompressHeader3(decompressor.get(), bytes, qulonglong(data.size()), &fileWidth,
                            &fileHeight, &subsampling, &colourspace) != 0) {
        Damaged(path, tjGetErrorStr2(decompressor.get()));
    }
    if (fileWidth <= 0 || fileHeight <= 0) {
        Damaged(path, "no picture in the file");
    }
    if (colourspace == TJCS_CMYK || colourspace == TJCS_YCCK) {
        return std::nullopt;
    }
    const tjscalingfactor scale = CoveringScale(fileWidth, fileHeight, width, height);
    const int outWidth = TJSCALED(fileWidth, scale);
    const int outHeight = TJSCALED(fileHeight, scale);
    if (qint64(outWidth) * outHeight > kMaxScaledPixels) {
        return std::nullopt;
    }
    QImage image(outWidth, outHeight, QImage::Format_RGB888);
    if (image.isNull()) {
        return std::nullopt;
    }
    // A warning (truncated or corrupt data) stops the decode: a damaged
    // file is refused, not shown half grey.
    if (tjDecompress2(decompressor.get(), bytes, qulonglong(data.size()), image.bits(), outWidth,
                      int(image.bytesPerLine()), outHeight, TJPF_RGB, TJFLAG_STOPONWARNING) != 0) {
        Damaged(path, tjGetErrorStr2(decompressor.get()));
    }
    return image;
}

} // namespace murivista
