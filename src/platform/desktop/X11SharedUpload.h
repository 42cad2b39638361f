#pragma once

#include "platform/desktop/X11SharedSegment.h"

#include <QImage>
#include <cstddef>
#include <optional>
#include <xcb/xcb.h>

namespace murivista {

// Puts a picture into a pixmap through memory the X server shares with us
// (MIT-SHM): the picture is painted straight into that memory (Canvas) and
// the server copies it from there, instead of it being sent through the
// socket in strips. A new segment costs more than it saves once, so it is
// made (PrepareFor) where nothing waits for it: one of the screen's size
// while the program starts, one of another size after a picture of that
// size was sent the plain way; and kept for the pictures after.
// Where the server cannot share memory (no extension, a display on another
// machine) none is made, and every picture goes the plain way.
class X11SharedUpload {
public:
    X11SharedUpload() = default;
    ~X11SharedUpload();
    X11SharedUpload(const X11SharedUpload&) = delete;
    X11SharedUpload& operator=(const X11SharedUpload&) = delete;

    // A segment for pictures of this size and format, unless there is one.
    void PrepareFor(xcb_connection_t* connection, QSize size, QImage::Format format);
    // The segment as a picture of this size and format to paint into; null
    // when there is none of that size. It must not be painted while the
    // server may still read a picture put before (until a reply to a
    // request sent after the put has come), nor outlive the segment.
    QImage Canvas(QSize size, QImage::Format format);
    // Puts the picture into the pixmap: from the segment when it is the
    // canvas, else through the socket in strips. False when it cannot be sent.
    bool Send(xcb_connection_t* connection, xcb_pixmap_t pixmap, uint8_t depth,
              const QImage& image);
    // The server lets the segment go; before the connection closes.
    void Release(xcb_connection_t* connection);
    // The connection was lost with the segment: only our side is let go.
    void Forget();

    // As QImage lays a picture out: lines of whole 32-bit words.
    static qsizetype LineBytes(int width, QImage::Format format);

private:
    // False when the picture is not the canvas.
    bool Put(xcb_connection_t* connection, xcb_pixmap_t pixmap, xcb_gcontext_t gc, uint8_t depth,
             const QImage& image);

    bool unavailable_ = false;
    std::optional<SharedSegment> segment_;
};

} // namespace murivista
