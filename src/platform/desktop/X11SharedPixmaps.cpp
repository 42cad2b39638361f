/*
 * Keeps up to two pixmaps whose pixels lie in shared memory and lets them swap roles. shown_ holds
 * the slot on display, or -1 for neither, and the other slot is the spare that PrepareFor makes
 * and Spare hands out for painting. Shown has to be told after each change, or the next Spare
 * could hand out the memory being displayed. Release needs a live connection, while Forget and the
 * destructor only unmap on our side.
 */
#include "platform/desktop/X11SharedPixmaps.h"

#include "platform/desktop/X11Requests.h"

#include "platform/desktop/X11SharedUpload.h"

#include <cstdlib>
#include <memory>
#include <xcb/shm.h>

namespace murivista {
namespace {

// The server lays a pixmap's lines out as QImage does when they are padded
// to whole 32-bit words.
bool LinesAsQImage(xcb_connection_t* connection, uint8_t depth) {
    // The first entry of this depth settles the answer; a depth the server does not list counts as
    // a no.
    for (auto format = xcb_setup_pixmap_formats_iterator(xcb_get_setup(connection)); format.rem;
         xcb_format_next(&format)) {
        if (format.data->depth == depth) {
            return format.data->scanline_pad == 32;
        }
    }
    return false;
}

} // namespace

X11SharedPixmaps::~X11SharedPixmaps() {
    Forget();
}

bool X11SharedPixmaps::Offered(xcb_connection_t* connection, uint8_t depth) {
    // The extension is looked up first, because xcb shuts the connection down when a request of an
    // absent extension is sent.
    if (!ServerOffersSharing(connection) || !LinesAsQImage(connection, depth)) {
        return false;
    }
    std::unique_ptr<xcb_shm_query_version_reply_t, decltype(&std::free)> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr),
        &std::free);
    return version && version->shared_pixmaps &&
           version->pixmap_format == XCB_IMAGE_FORMAT_Z_PIXMAP;
}

bool X11SharedPixmaps::Make(xcb_connection_t* connection, xcb_window_t root, uint8_t depth,
                            QSize size, QImage::Format format, std::optional<Made>& made) {
    // The old occupant goes first, so a failure further down leaves the slot empty and Spare
    // answers with a null canvas.
    Unmake(connection, made);
    const qsizetype lineBytes = X11SharedUpload::LineBytes(size.width(), format);
    const std::optional<SharedSegment> memory =
        AttachSegment(connection, size_t(lineBytes) * size_t(size.height()));
    if (!memory) {
        return false;
    }
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    // Waits for the server's verdict. On refusal the id names no pixmap, so only the segment has
    // to be undone.
    if (!RequestSucceeded(connection, xcb_shm_create_pixmap_checked(
                                          connection, pixmap, root, uint16_t(size.width()),
                                          uint16_t(size.height()), depth, memory->segment, 0))) {
        DetachSegment(connection, *memory);
        return false;
    }
    made = Made{*memory, pixmap, size, format};
    return true;
}

void X11SharedPixmaps::Unmake(xcb_connection_t* connection, std::optional<Made>& made) {
    if (made) {
        // Sent before the detach, whose wait then covers this request too: the server has handled
        // both when Unmake returns.
        xcb_free_pixmap(connection, made->pixmap);
        DetachSegment(connection, made->memory);
        made.reset();
    }
}

void X11SharedPixmaps::PrepareFor(xcb_connection_t* connection, xcb_window_t root, uint8_t depth,
                                  QSize size, QImage::Format format) {
    // With shown_ at -1 or 1 the spare is slot 0; with shown_ at 0 it is slot 1.
    std::optional<Made>& spare = made_[shown_ == 0 ? 1 : 0];
    if (!spare || spare->size != size || spare->format != format) {
        Make(connection, root, depth, size, format, spare);
    }
}

X11SharedPixmaps::Buffer X11SharedPixmaps::Spare(QSize size, QImage::Format format) {
    const std::optional<Made>& spare = made_[shown_ == 0 ? 1 : 0];
    if (!spare || spare->size != size || spare->format != format) {
        return {};
    }
    return {QImage(static_cast<uchar*>(spare->memory.address), size.width(), size.height(),
                   X11SharedUpload::LineBytes(size.width(), format), format),
            spare->pixmap};
}

bool X11SharedPixmaps::Owns(xcb_pixmap_t pixmap) const {
    for (const std::optional<Made>& made : made_) {
        if (made && made->pixmap == pixmap) {
            return true;
        }
    }
    return false;
}

void X11SharedPixmaps::Shown(xcb_pixmap_t pixmap) {
    // Starting from none means that a pixmap made elsewhere leaves -1, and slot 0 is the next
    // spare.
    shown_ = -1;
    for (int i = 0; i < int(made_.size()); ++i) {
        if (made_[size_t(i)] && made_[size_t(i)]->pixmap == pixmap) {
            shown_ = i;
        }
    }
}

void X11SharedPixmaps::Release(xcb_connection_t* connection) {
    for (int i = 0; i < int(made_.size()); ++i) {
        std::optional<Made>& made = made_[size_t(i)];
        // The pixmap on display gets no free request; the detach below takes away the segment's
        // name, not the pixmap built on it.
        if (made && i != shown_) {
            xcb_free_pixmap(connection, made->pixmap);
        }
        if (made) {
            DetachSegment(connection, made->memory);
            made.reset();
        }
    }
    shown_ = -1;
}

void X11SharedPixmaps::Forget() {
    for (std::optional<Made>& made : made_) {
        if (made) {
            ForgetSegment(made->memory);
            made.reset();
        }
    }
    shown_ = -1;
}

} // namespace murivista
