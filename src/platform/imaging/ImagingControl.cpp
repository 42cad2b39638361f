#include "platform/imaging/ImagingControl.h"

namespace murivista {

// First cut: the interface is fixed; decoding arrives with the decoders.
class PendingPicture {};

ImagingControl::ImagingControl(QObject* parent) : QObject(parent) {}
ImagingControl::~ImagingControl() = default;

const FileInfo& ImagingControl::GetFileInfo(const QString& path, int) {
    throw ImagingError(kErrorFileUnreadable, QStringLiteral("Cannot read %1").arg(path));
}
void ImagingControl::Load(const QString& path, int, int, int) {
    throw ImagingError(kErrorFileUnreadable, QStringLiteral("Cannot read %1").arg(path));
}
void ImagingControl::SetPicture(const QImage& picture) {
    TakeImage(picture, 24);
}
void ImagingControl::Size(double, double, int) {}
void ImagingControl::Save(const QString&, int, int, int, bool) {
    throw ImagingError(kErrorFormatNotWritable, QStringLiteral("not yet"));
}
bool ImagingControl::Copy(int) {
    return false;
}
bool ImagingControl::Paste(int) {
    return false;
}
bool ImagingControl::HasBitmap() const {
    return !image_.isNull();
}
qint32 ImagingControl::BitmapWidth() const {
    return image_.width();
}
qint32 ImagingControl::BitmapHeight() const {
    return image_.height();
}
QImage ImagingControl::Bitmap() const {
    return image_;
}
void ImagingControl::ReleaseBitmap() {
    TakeImage(QImage(), 0);
}
void ImagingControl::SetDisplaySize(int width, int height) {
    displaySize_ = QSize(width, height);
}
void ImagingControl::SetAutoRepaint(bool on) {
    autoRepaint_ = on;
}
void ImagingControl::SetAutoSetRects(bool on) {
    autoSetRects_ = on;
}
void ImagingControl::SetDisplayRect(int l, int t, int w, int h) {
    displayRect_ = QRect(l, t, w, h);
}
void ImagingControl::SetClipRect(int l, int t, int w, int h) {
    clipRect_ = QRect(l, t, w, h);
}
void ImagingControl::ForceRepaint() {
    Q_EMIT RepaintRequested();
}
void ImagingControl::SetVisible(bool visible) {
    visible_ = visible;
}
void ImagingControl::BitmapChanged() {}
void ImagingControl::TakeImage(QImage image, qint16 bits) {
    image_ = std::move(image);
    bitmapBits_ = bits;
}
const QImage& ImagingControl::DecodedImage() const {
    return image_;
}

} // namespace murivista
