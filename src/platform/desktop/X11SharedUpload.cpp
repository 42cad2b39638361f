#include "platform/desktop/X11SharedUpload.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

namespace murivista {
namespace {

bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    std::free(error);
    return error == nullptr;
}

bool ServerOffersSharing(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    return extension != nullptr && extension->present;
}

// As QImage lays a picture out: lines of whole 32-bit words.
qsizetype LineBytes(int width, QImage::Format format) {
    return (qsizetype(width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
}

size_t BytesFor(QSize size, QImage::Format format) {
    return size_t(LineBytes(size.width(), format)) * size_t(qMax(0, size.height()));
}

} // namespace

X11SharedUpload::~X11SharedUpload() {
    Forget();
}

bool X11SharedUpload::Attach(xcb_connection_t* connection, size_t bytes) {
    Release(connection);
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        return false;
    }
    void* address = shmat(id, nullptr, 0);
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    const bool attached =
        address != reinterpret_cast<void*>(-1) &&
        Succeeded(connection, xcb_shm_attach_checked(connection, segment, uint32_t(id), 0));
    // Marked for removal at once: it goes when both sides have let it go,
    // also when this process ends without doing so.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        if (address != reinterpret_cast<void*>(-1)) {
            shmdt(address);
        }
        return false;
    }
    address_ = address;
    bytes_ = bytes;
    segment_ = segment;
    return true;
}

void X11SharedUpload::PrepareFor(xcb_connection_t* connection, QSize size, QImage::Format format) {
    const size_t bytes = BytesFor(size, format);
    if (unavailable_ || bytes == 0 || bytes == bytes_) {
        return;
    }
    // A server that refuses one segment (on another machine, say) refuses
    // them all.
    if (!ServerOffersSharing(connection) || !Attach(connection, bytes)) {
        unavailable_ = true;
        return;
    }
    // Its pages are made now rather than while the next picture waits.
    std::memset(address_, 0, bytes);
}

QImage X11SharedUpload::Canvas(QSize size, QImage::Format format) {
    if (address_ == nullptr || BytesFor(size, format) != bytes_) {
        return {};
    }
    return QImage(static_cast<uchar*>(address_), size.width(), size.height(),
                  LineBytes(size.width(), format), format);
}

bool X11SharedUpload::Put(xcb_connection_t* connection, xcb_pixmap_t pixmap, xcb_gcontext_t gc,
                          uint8_t depth, const QImage& image) {
    if (address_ == nullptr || image.constBits() != address_ ||
        size_t(image.sizeInBytes()) != bytes_) {
        return false;
    }
    const auto width = uint16_t(image.bytesPerLine() / (image.depth() / 8));
    xcb_shm_put_image(connection, pixmap, gc, width, uint16_t(image.height()), 0, 0,
                      uint16_t(image.width()), uint16_t(image.height()), 0, 0, depth,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
    return true;
}

void X11SharedUpload::Release(xcb_connection_t* connection) {
    if (address_ != nullptr) {
        // Served after every put sent before it; waited for, so that the
        // server has let the memory go when this returns.
        Succeeded(connection, xcb_shm_detach_checked(connection, segment_));
    }
    Forget();
}

void X11SharedUpload::Forget() {
    if (address_ != nullptr) {
        shmdt(address_);
    }
    address_ = nullptr;
    bytes_ = 0;
    segment_ = 0;
}

} // namespace murivista
