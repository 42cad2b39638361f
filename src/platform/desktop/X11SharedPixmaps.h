#pragma once

#include "platform/desktop/X11SharedSegment.h"

#include <QImage>
#include <array>
#include <optional>
#include <xcb/xcb.h>

namespace murivista {

// Pixmaps whose pixels are memory the X server shares with us (MIT-SHM
// shared pixmaps): a picture painted there is in the pixmap, with no copy
// by the server. Two of the screen's size take turns, so that the one shown
// stays untouched while the next change paints the other. Making them costs
// more than it saves once, so each is made (PrepareFor) where nothing waits:
// the first while the program starts, the second after the first change.
// Servers that keep pixmaps elsewhere (on the graphics card) do not offer
// them; none is made.
class X11SharedPixmaps {
public:
    struct Buffer {
        QImage canvas;
        xcb_pixmap_t pixmap = XCB_NONE;
    };

    X11SharedPixmaps() = default;
    ~X11SharedPixmaps();
    X11SharedPixmaps(const X11SharedPixmaps&) = delete;
    X11SharedPixmaps& operator=(const X11SharedPixmaps&) = delete;

    // True when the server offers them for pictures of this depth.
    static bool Offered(xcb_connection_t* connection, uint8_t depth);

    // Makes the one not shown for pictures of this size, unless it is.
    void PrepareFor(xcb_connection_t* connection, xcb_window_t root, uint8_t depth, QSize size,
                    QImage::Format format);
    // The one not shown; a null canvas when there is none of this size.
    // Painting it is safe once the server has answered a request sent after
    // the change that showed the other.
    Buffer Spare(QSize size, QImage::Format format);
    bool Owns(xcb_pixmap_t pixmap) const;
    // `pixmap` is the one shown now (none of these, when it is not one).
    void Shown(xcb_pixmap_t pixmap);
    // The server lets both segments go and the pixmap not shown; the one
    // shown keeps its memory in the server for as long as it lives.
    void Release(xcb_connection_t* connection);
    // The connection was lost with them: only our side is let go.
    void Forget();

private:
    struct Made {
        SharedSegment memory;
        xcb_pixmap_t pixmap;
        QSize size;
        QImage::Format format;
    };
    bool Make(xcb_connection_t* connection, xcb_window_t root, uint8_t depth, QSize size,
              QImage::Format format, std::optional<Made>& made);
    void Unmake(xcb_connection_t* connection, std::optional<Made>& made);

    std::array<std::optional<Made>, 2> made_;
    int shown_ = -1;
};

} // namespace murivista
