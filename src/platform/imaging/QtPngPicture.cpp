#include "platform/imaging/QtPngPicture.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/VipsLoader.h"
#include "platform/imaging/WholeScaling.h"

#include <QImageReader>
#include <optional>

namespace murivista {

namespace {

constexpr int kRgb = 2;
constexpr int kRgba = 6;

int Byte(const QByteArray& head, int at) {
    return at < head.size() ? quint8(head[at]) : -1;
}

class QtPngPicture final : public PendingPicture {
public:
    QtPngPicture(QString path, QSize size, bool alpha)
        : path_(std::move(path)), size_(size), alpha_(alpha) {}

    int Width() const override { return size_.width(); }
    int Height() const override { return size_.height(); }
    int Pages() const override { return 1; }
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
        std::optional<QImage> picture = Read();
        if (!picture) {
            return WithVips()->DecodeAtSize(width, height, opaque);
        }
        const QImage scaled = ScaledSmoothly(std::move(*picture), width, height);
        return opaque ? OverWhite(scaled) : scaled;
    }

private:
    std::optional<QImage> Read() const {
        QImageReader reader(path_, "png");
        // Qt reads into a picture of the right size and format as it is;
        // allocated here, it gets large pages before its first row is written.
        QImage picture(size_, reader.imageFormat());
        if (!picture.isNull()) {
            AdviseLargePages(picture.bits(), size_t(picture.sizeInBytes()));
        }
        if (!reader.read(&picture) || picture.size() != size_) {
            return std::nullopt;
        }
        return picture;
    }

    // Qt refuses some files libvips reads, such as one cut short after its
    // last pixels; libvips has the last word on what a damaged file holds.
    std::unique_ptr<PendingPicture> WithVips() const {
        return OpenPendingPicture({path_, QByteArrayLiteral("pngload"), {}}, 1);
    }

    QString path_;
    QSize size_;
    bool alpha_;
};

} // namespace

std::unique_ptr<PendingPicture> OpenPngWithQt(const QString& path, const QByteArray& head) {
    // The IHDR chunk: bit depth and colour type.
    const int depth = Byte(head, 24);
    const int colourType = Byte(head, 25);
    if (depth != 8 || (colourType != kRgb && colourType != kRgba)) {
        return nullptr;
    }
    QImageReader reader(path, "png");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPixelsScaledWhole) {
        return nullptr;
    }
    return std::make_unique<QtPngPicture>(path, size, colourType == kRgba);
}

} // namespace murivista
