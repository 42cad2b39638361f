#include "platform/imaging/JpegScaledDecoder.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/JpegDecoding.h"
#include "platform/imaging/JpegHalves.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>

namespace murivista {

namespace {

using namespace jpeg;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void Damaged(const QString& path, const char* why) {
    throw ImagingError(
        kErrorFileUnreadable,
        QCoreApplication::translate("JpegScaledDecoder", "Cannot read the picture %1: %2")
            .arg(path, QString::fromUtf8(why)));
}

// The decode itself; the image stays null when it ends for a reason the
// general path handles. No object with a destructor may live here: the
// error exit jumps over this frame.
bool Decode(jpeg_decompress_struct& info, ErrorExit& error, int width, int height, QImage& image) {
    if (setjmp(error.jump) != 0) {
        return false;
    }
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0) {
        std::snprintf(error.text, sizeof error.text, "no picture in the file");
        return false;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        return true;
    }
    info.out_color_space = kRgb32Layout;
    info.scale_num = 1;
    info.scale_denom = CoveringDenominator(info, width, height);
    jpeg_calc_output_dimensions(&info);
    if (qint64(info.output_width) * info.output_height > kMaxScaledPixels) {
        return true;
    }
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        return true;
    }
    AdviseLargePages(image.bits(), size_t(image.sizeInBytes()));
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// The header alone, as libjpeg reads it; the size stays empty for a file
// the general path handles. No object with a destructor may live here.
bool ReadHeader(jpeg_decompress_struct& info, ErrorExit& error, QSize& size) {
    if (setjmp(error.jump) != 0) {
        return false;
    }
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space != JCS_CMYK && info.jpeg_color_space != JCS_YCCK) {
        size = QSize(int(info.image_width), int(info.image_height));
    }
    return true;
}

// Runs `step` on a decompressor reading `path` as a stream (a large
// photograph is never held in memory whole); throws when the file cannot be
// opened or `step` fails.
template <typename Step> void OnFile(const QString& path, Step step) {
    const std::unique_ptr<std::FILE, CloseFile> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file) {
        Damaged(path, "cannot be opened");
    }
    ErrorExit error;
    jpeg_decompress_struct info{};
    UseErrorExit(info, error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    const bool done = step(info, error);
    jpeg_destroy_decompress(&info);
    if (!done) {
        Damaged(path, error.text);
    }
}

} // namespace

std::optional<QImage> DecodeJpegCovering(const QString& path, int width, int height) {
    if (std::optional<QImage> halves = DecodeJpegInHalves(path, width, height)) {
        return halves;
    }
    QImage image;
    OnFile(path, [&](jpeg_decompress_struct& info, ErrorExit& error) {
        return Decode(info, error, width, height, image);
    });
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

std::optional<QSize> JpegCoveringSize(const QString& path) {
    QSize size;
    try {
        OnFile(path, [&](jpeg_decompress_struct& info, ErrorExit& error) {
            return ReadHeader(info, error, size);
        });
    } catch (const ImagingError&) {
        return std::nullopt;
    }
    if (size.isEmpty()) {
        return std::nullopt;
    }
    return size;
}

} // namespace murivista
