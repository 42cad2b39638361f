#include "platform/desktop/X11RootWallpaper.h"

#include "platform/MonitorOrder.h"
#include "platform/desktop/WallpaperCanvas.h"
#include "platform/desktop/X11Monitors.h"

#include <QImage>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace murivista {
namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    return Reply<xcb_generic_error_t>(xcb_request_check(connection, cookie)) == nullptr;
}

xcb_screen_t* ScreenOf(xcb_connection_t* connection, int number) {
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), --number) {
        if (number == 0) {
            return it.data;
        }
    }
    return nullptr;
}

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

// The root window's pixel layout as an image format we can send as is;
// Format_Invalid for layouts we do not write.
QImage::Format RootFormat(xcb_connection_t* connection, const xcb_screen_t* screen) {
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

// Requests are sent first and their answers read afterwards, so that the
// change waits for the server a few times rather than once a step.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
}

xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_get_property_cookie_t AskPixmapProperty(xcb_connection_t* connection, xcb_window_t root,
                                            xcb_atom_t property) {
    return xcb_get_property(connection, 0, root, property, XCB_ATOM_PIXMAP, 0, 1);
}

std::optional<xcb_pixmap_t> PixmapProperty(xcb_connection_t* connection,
                                           xcb_get_property_cookie_t cookie) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_PIXMAP || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

// Sends the image in strips that fit the server's largest request.
bool Upload(xcb_connection_t* connection, xcb_pixmap_t pixmap, uint8_t depth, const QImage& image) {
    constexpr qsizetype kRequestHeader = 24;
    const qsizetype maxBytes = qsizetype(xcb_get_maximum_request_length(connection)) * 4;
    const qsizetype lineBytes = image.bytesPerLine();
    const qsizetype rowsPerStrip = (maxBytes - kRequestHeader) / lineBytes;
    if (rowsPerStrip < 1) {
        return false;
    }
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    for (int top = 0; top < image.height(); top += int(rowsPerStrip)) {
        const int rows = int(qMin<qsizetype>(rowsPerStrip, image.height() - top));
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(image.width()),
                      uint16_t(rows), 0, int16_t(top), 0, depth, uint32_t(rows * lineBytes),
                      image.constScanLine(top));
    }
    xcb_free_gc(connection, gc);
    return true;
}

// A pixmap named by both properties was left by a setter that kept its
// resources after disconnecting; killing that client frees it.
void ReleasePrevious(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t rootPixmap,
                     xcb_atom_t esetrootPixmap) {
    const auto askShown = AskPixmapProperty(connection, root, rootPixmap);
    const auto askRetained = AskPixmapProperty(connection, root, esetrootPixmap);
    const auto shown = PixmapProperty(connection, askShown);
    const auto retained = PixmapProperty(connection, askRetained);
    if (shown && retained && *shown == *retained) {
        // It may be gone already; that error is of no interest.
        xcb_discard_reply(connection, xcb_kill_client_checked(connection, *retained).sequence);
    }
}

void Announce(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property,
              xcb_pixmap_t pixmap) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_PIXMAP, 32, 1,
                        &pixmap);
}

} // namespace

X11RootWallpaper::X11RootWallpaper(QByteArray displayName) : displayName_(std::move(displayName)) {}

bool X11RootWallpaper::Apply(const WallpaperRequest& request) {
    // Read only when the request has no picture of its own for a monitor.
    const QImage bitmap = request.monitorPicture ? QImage() : QImage(request.bitmapPath);
    if (!request.monitorPicture && bitmap.isNull()) {
        return false;
    }
    int screenNumber = 0;
    Connection connection(
        xcb_connect(displayName_.isEmpty() ? nullptr : displayName_.constData(), &screenNumber));
    xcb_connection_t* c = connection.get();
    const xcb_screen_t* screen = xcb_connection_has_error(c) ? nullptr : ScreenOf(c, screenNumber);
    const QImage::Format format = screen ? RootFormat(c, screen) : QImage::Format_Invalid;
    if (format == QImage::Format_Invalid) {
        return false;
    }
    const QSize size(screen->width_in_pixels, screen->height_in_pixels);
    QVector<QRect> monitors = InMonitorOrder(X11Monitors(c, screen->root));
    if (monitors.isEmpty()) {
        monitors.append(QRect(QPoint(0, 0), size));
    }
    const QImage canvas = ComposeMonitors(request, bitmap, size, monitors).convertToFormat(format);
    if (canvas.isNull()) {
        return false;
    }

    // Until the close-down mode is changed at the end, a failure frees the
    // new pixmap with the connection.
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    const auto created = xcb_create_pixmap_checked(c, screen->root_depth, pixmap, screen->root,
                                                   uint16_t(size.width()), uint16_t(size.height()));
    if (!Upload(c, pixmap, screen->root_depth, canvas)) {
        return false;
    }
    const auto askRootPixmap = AskAtom(c, "_XROOTPMAP_ID");
    const auto askEsetrootPixmap = AskAtom(c, "ESETROOT_PMAP_ID");
    const xcb_atom_t rootPixmap = Atom(c, askRootPixmap);
    const xcb_atom_t esetrootPixmap = Atom(c, askEsetrootPixmap);
    // Answered by now, before the atoms asked after it.
    if (!Succeeded(c, created) || rootPixmap == XCB_ATOM_NONE || esetrootPixmap == XCB_ATOM_NONE) {
        return false;
    }
    ReleasePrevious(c, screen->root, rootPixmap, esetrootPixmap);
    if (!Succeeded(c, xcb_change_window_attributes_checked(c, screen->root, XCB_CW_BACK_PIXMAP,
                                                           &pixmap))) {
        return false;
    }
    Announce(c, screen->root, rootPixmap, pixmap);
    Announce(c, screen->root, esetrootPixmap, pixmap);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    return Succeeded(c, xcb_set_close_down_mode_checked(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT));
}

} // namespace murivista
