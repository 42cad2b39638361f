/*
 * Moves a painted picture into a pixmap, by a server-side copy from one shared segment or, failing
 * that, in strips through the socket. PrepareFor sets the segment up, Canvas wraps it as an image
 * to paint, and Send recognises that image by its address and size. All sizes rest on LineBytes,
 * so segment, canvas and copy agree on the layout.
 */
#include "platform/desktop/X11SharedUpload.h"

#include <xcb/shm.h>

namespace murivista {
namespace {

// A default QSize is -1 by -1; without the clamp its height would turn into a huge unsigned
// number. Clamped, it gives 0 bytes, which PrepareFor ignores.
size_t BytesFor(QSize size, QImage::Format format) {
    return size_t(X11SharedUpload::LineBytes(size.width(), format)) *
           size_t(qMax(0, size.height()));
}

// Sends the image in strips that fit the server's largest request.
bool PlainUpload(xcb_connection_t* connection, xcb_pixmap_t pixmap, xcb_gcontext_t gc,
                 uint8_t depth, const QImage& image) {
    constexpr qsizetype kRequestHeader = 24;
    // The server states its limit in units of four bytes. A limit of 65535 units is 262140 bytes;
    // with lines of 7680 bytes that leaves room for 34 rows, so 1080 rows take 31 full strips and
    // one of 26.
    const qsizetype maxBytes = qsizetype(xcb_get_maximum_request_length(connection)) * 4;
    const qsizetype lineBytes = image.bytesPerLine();
    const qsizetype rowsPerStrip = (maxBytes - kRequestHeader) / lineBytes;
    if (rowsPerStrip < 1) {
        return false;
    }
    for (int top = 0; top < image.height(); top += int(rowsPerStrip)) {
        const int rows = int(qMin<qsizetype>(rowsPerStrip, image.height() - top));
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(image.width()),
                      uint16_t(rows), 0, int16_t(top), 0, depth, uint32_t(rows * lineBytes),
                      image.constScanLine(top));
    }
    return true;
}

} // namespace

// Rounds the bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, 16 bytes.
qsizetype X11SharedUpload::LineBytes(int width, QImage::Format format) {
    return (qsizetype(width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
}

X11SharedUpload::~X11SharedUpload() {
    Forget();
}

void X11SharedUpload::PrepareFor(xcb_connection_t* connection, QSize size, QImage::Format format) {
    const size_t bytes = BytesFor(size, format);
    // Only the byte count has to match, so at 32 bits per pixel a segment made for 100 by 200 also
    // serves 200 by 100.
    if (unavailable_ || bytes == 0 || (segment_ && segment_->bytes == bytes)) {
        return;
    }
    Release(connection);
    // A server that refuses one segment (on another machine, say) refuses
    // them all.
    if (!ServerOffersSharing(connection) || !(segment_ = AttachSegment(connection, bytes))) {
        unavailable_ = true;
    }
}

QImage X11SharedUpload::Canvas(QSize size, QImage::Format format) {
    if (!segment_ || BytesFor(size, format) != segment_->bytes) {
        return {};
    }
    return QImage(static_cast<uchar*>(segment_->address), size.width(), size.height(),
                  LineBytes(size.width(), format), format);
}

bool X11SharedUpload::Put(xcb_connection_t* connection, xcb_pixmap_t pixmap, xcb_gcontext_t gc,
                          uint8_t depth, const QImage& image) {
    // A copy of the canvas that has its own pixels fails the address test and takes the plain way.
    if (!segment_ || image.constBits() != segment_->address ||
        size_t(image.sizeInBytes()) != segment_->bytes) {
        return false;
    }
    // The full line in pixels, padding included, from which the server finds each next row: 5
    // pixels of 16 bits fill 12 bytes, so this is 6 while the copied width stays 5.
    const auto width = uint16_t(image.bytesPerLine() / (image.depth() / 8));
    xcb_shm_put_image(connection, pixmap, gc, width, uint16_t(image.height()), 0, 0,
                      uint16_t(image.width()), uint16_t(image.height()), 0, 0, depth,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_->segment, 0);
    return true;
}

bool X11SharedUpload::Send(xcb_connection_t* connection, xcb_pixmap_t pixmap, uint8_t depth,
                           const QImage& image) {
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    // The strips are sent only when Put declines. Both send unchecked requests, so true means
    // sent, not drawn.
    const bool sent = Put(connection, pixmap, gc, depth, image) ||
                      PlainUpload(connection, pixmap, gc, depth, image);
    xcb_free_gc(connection, gc);
    return sent;
}

void X11SharedUpload::Release(xcb_connection_t* connection) {
    if (segment_) {
        // Emptying segment_ after the detach keeps the destructor's Forget from unmapping the same
        // address twice.
        DetachSegment(connection, *segment_);
        segment_.reset();
    }
}

void X11SharedUpload::Forget() {
    if (segment_) {
        ForgetSegment(*segment_);
        segment_.reset();
    }
}

} // namespace murivista
