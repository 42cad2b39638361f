#include "platform/imaging/PlainPictures.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/HeaderProbe.h"
#include "platform/imaging/JpegScaledDecoder.h"
#include "platform/imaging/PlainPng.h"
#include "platform/imaging/VipsLoader.h"
#include "platform/imaging/WholeScaling.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <optional>

namespace murivista {

namespace {

// What the plain pictures share: one page of a known size, and libvips for
// what they do not decode themselves.
class PlainPicture : public PendingPicture {
public:
    PlainPicture(QString path, QSize size, const char* loader)
        : path_(std::move(path)), size_(size), loader_(loader) {}

    int Width() const override { return size_.width(); }
    int Height() const override { return size_.height(); }
    int Pages() const override { return 1; }

protected:
    std::unique_ptr<PendingPicture> WithVips() const {
        return OpenPendingPicture({path_, QByteArray(loader_), {}}, 1);
    }
    const QString& Path() const { return path_; }
    QSize Size() const { return size_; }

private:
    QString path_;
    QSize size_;
    const char* loader_;
};

class PngPicture final : public PlainPicture {
public:
    PngPicture(QString path, QSize size, bool alpha)
        : PlainPicture(std::move(path), size, "pngload"), alpha_(alpha) {}

    qint16 SampleBits() const override { return alpha_ ? 32 : 24; }
    qint16 FormatFromLoader(const QByteArray&) const override { return format::Png; }

    // As libvips gives it: RGB or RGBA, 8 bits a sample.
    QImage Decode() const override {
        std::optional<QImage> picture = Read();
        if (!picture) {
            return WithVips()->Decode();
        }
        picture->convertTo(alpha_ ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        return *picture;
    }

    QImage DecodeAtSize(int width, int height, bool opaque) const override {
        std::optional<QImage> picture = Read(opaque ? PngPixels::OverWhite : PngPixels::AsStored);
        if (!picture) {
            return WithVips()->DecodeAtSize(width, height, opaque);
        }
        const QImage scaled = ScaledSmoothly(std::move(*picture), width, height, opaque);
        return opaque ? OverWhite(scaled) : scaled;
    }

private:
    // Whole, by DecodePlainPng (flattened there when `pixels` asks, which
    // ScaledSmoothly then leaves as it is); what that leaves (an interlaced
    // picture, one with more data than pixels) by Qt's decoder; empty when
    // both refuse the file, such as one cut short after its last pixels
    // that libvips reads.
    std::optional<QImage> Read(PngPixels pixels = PngPixels::AsStored) const {
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        std::optional<QImage> picture =
            DecodePlainPng(file.readAll(), kMaxPixelsScaledWhole, pixels);
        if (!picture) {
            picture = ReadWithQt(file);
        }
        if (!picture || picture->size() != Size()) {
            return std::nullopt;
        }
        return picture;
    }

    std::optional<QImage> ReadWithQt(QFile& file) const {
        if (!file.seek(0)) {
            return std::nullopt;
        }
        QImageReader reader(&file, "png");
        // The format is known: spares loading every image format plugin to
        // ask each whether it reads the file.
        reader.setAutoDetectImageFormat(false);
        // Qt reads into a picture of the right size and format as it is;
        // allocated here, it gets large pages before its first row is written.
        QImage picture(Size(), reader.imageFormat());
        if (!picture.isNull()) {
            AdviseLargePages(picture.bits(), size_t(picture.sizeInBytes()));
        }
        if (!reader.read(&picture)) {
            return std::nullopt;
        }
        // No colour space, as libvips' pictures come: the pixels are never
        // converted either way, and a copy elsewhere should not differ.
        picture.setColorSpace(QColorSpace());
        return picture;
    }

    bool alpha_;
};

class JpegPicture final : public PlainPicture {
public:
    JpegPicture(QString path, QSize size, qint16 bits)
        : PlainPicture(std::move(path), size, "jpegload"), bits_(bits) {}

    qint16 SampleBits() const override { return bits_; }
    qint16 FormatFromLoader(const QByteArray&) const override { return format::Jfif; }

    QImage Decode() const override { return WithVips()->Decode(); }

    QImage DecodeAtSize(int width, int height, bool opaque) const override {
        if (std::optional<QImage> covering = DecodeJpegCovering(Path(), width, height)) {
            return ScaledSmoothly(std::move(*covering), width, height);
        }
        return WithVips()->DecodeAtSize(width, height, opaque);
    }

private:
    qint16 bits_;
};

std::unique_ptr<PendingPicture> OpenPng(const QString& path, const QByteArray& head) {
    const std::optional<PlainPngLayout> layout = ReadPlainPngLayout(head);
    if (!layout || qint64(layout->size.width()) * layout->size.height() > kMaxPixelsScaledWhole) {
        return nullptr;
    }
    return std::make_unique<PngPicture>(path, layout->size, layout->alpha);
}

std::unique_ptr<PendingPicture> OpenJpeg(const QString& path, const QByteArray& head) {
    const std::optional<QSize> size = JpegCoveringSize(path);
    if (!size) {
        return nullptr;
    }
    const qint16 bits = StoredBitsPerPixel(format::Jfif, head, 1);
    return std::make_unique<JpegPicture>(path, *size, bits > 0 ? bits : 24);
}

} // namespace

std::unique_ptr<PendingPicture> OpenPlainPicture(qint16 code, const QString& path,
                                                 const QByteArray& head) {
    switch (code) {
    case format::Png:
        return OpenPng(path, head);
    case format::Jfif:
        return OpenJpeg(path, head);
    default:
        return nullptr;
    }
}

} // namespace murivista
