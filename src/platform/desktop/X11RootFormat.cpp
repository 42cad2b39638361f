/*
 * Looks up, in the setup data the server sent on connecting, the screen of a given number and the
 * QImage format that matches its root window's pixels. Nothing here needs a further round trip.
 * RootFormat weighs the root visual's colour masks together with the bits stored per pixel, and
 * accepts two layouts.
 */
#include "platform/desktop/X11RootFormat.h"

namespace murivista {
namespace {

const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen) {
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem;
         xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen->root_visual) {
                return visual.data;
            }
        }
    }
    return nullptr;
}

// Storage can be wider than the depth: depth 24 is commonly kept in 32 bits. The 0 for an unlisted
// depth matches neither layout in RootFormat.
int BitsPerPixel(xcb_connection_t* connection, uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format)) {
        if (format.data->depth == depth) {
            return format.data->bits_per_pixel;
        }
    }
    return 0;
}

} // namespace

xcb_screen_t* ScreenOf(xcb_connection_t* connection, int number) {
    // The number counts down as the roots pass: 1 skips the first root and returns the second. A
    // negative one ends in null.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), --number) {
        if (number == 0) {
            return it.data;
        }
    }
    return nullptr;
}

QImage::Format RootFormat(xcb_connection_t* connection, const xcb_screen_t* screen) {
    // Pixels are sent unswapped, so the server's byte order must equal this machine's.
    const int hostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? int(XCB_IMAGE_ORDER_LSB_FIRST)
                                                          : int(XCB_IMAGE_ORDER_MSB_FIRST);
    const xcb_visualtype_t* visual = RootVisual(screen);
    if (visual == nullptr || xcb_get_setup(connection)->image_byte_order != hostOrder) {
        return QImage::Format_Invalid;
    }
    const int bits = BitsPerPixel(connection, screen->root_depth);
    const auto masks = [&](uint32_t red, uint32_t green, uint32_t blue) {
        return visual->red_mask == red && visual->green_mask == green && visual->blue_mask == blue;
    };
    if (bits == 32 && screen->root_depth >= 24 && masks(0xff0000, 0x00ff00, 0x0000ff)) {
        return QImage::Format_RGB32;
    }
    if (bits == 16 && screen->root_depth == 16 && masks(0xf800, 0x07e0, 0x001f)) {
        return QImage::Format_RGB16;
    }
    return QImage::Format_Invalid;
}

} // namespace murivista
