#include "platform/desktop/X11RootWallpaper.h"

#include "platform/desktop/X11Requests.h"

#include "platform/MonitorOrder.h"
#include "platform/desktop/WallpaperCanvas.h"
#include "platform/desktop/X11Monitors.h"
#include "platform/desktop/X11RootFormat.h"
#include "platform/desktop/X11SharedPixmaps.h"
#include "platform/desktop/X11SharedUpload.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QSocketNotifier>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

namespace murivista {
namespace {

// xcb_connect returns an object even when connecting fails, and that one needs xcb_disconnect as
// well.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Replies and errors from xcb are malloc memory owned by the caller.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Requests are sent first and their answers read afterwards, so that the
// change waits for the server a few times rather than once a step.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name) {
    // The 0 has the server create an atom that does not exist yet instead of answering with none.
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
}

xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    // A failed request looks like XCB_ATOM_NONE, which Apply treats as an error.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_get_property_cookie_t AskPixmapProperty(xcb_connection_t* connection, xcb_window_t root,
                                            xcb_atom_t property) {
    // The final 1 is a length in units of 32 bits, enough for one pixmap id; the first 0 leaves
    // the property in place.
    return xcb_get_property(connection, 0, root, property, XCB_ATOM_PIXMAP, 0, 1);
}

std::optional<xcb_pixmap_t> PixmapProperty(xcb_connection_t* connection,
                                           xcb_get_property_cookie_t cookie) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    // A property that is not set comes back as a valid reply with no type, so the type and size
    // are tested before the value is read as an id.
    if (!reply || reply->type != XCB_ATOM_PIXMAP || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

bool IsOurs(xcb_connection_t* connection, uint32_t resource) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return (resource & ~setup->resource_id_mask) == setup->resource_id_base;
}

// A pixmap shown before that is not ours to keep: ours is freed; one named
// by both properties was left by a setter that kept its resources after
// disconnecting (or by an earlier run of ours), and killing that client
// frees it.
void ReleasePrevious(xcb_connection_t* connection, std::optional<xcb_pixmap_t> shown,
                     std::optional<xcb_pixmap_t> retained) {
    if (!shown) {
        return;
    }
    if (IsOurs(connection, *shown)) {
        xcb_free_pixmap(connection, *shown);
    } else if (retained && *shown == *retained) {
        // It may be gone already; that error is of no interest.
        xcb_discard_reply(connection, xcb_kill_client_checked(connection, *retained).sequence);
    }
}

// Errors of requests whose answers nobody waits for arrive as events; a
// connection kept for the whole run must not gather them.
void DropEvents(xcb_connection_t* connection) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        std::free(event);
    }
}

void Announce(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property,
              xcb_pixmap_t pixmap) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_PIXMAP, 32, 1,
                        &pixmap);
}

// One round trip: everything sent before has been served.
void WaitForServer(xcb_connection_t* connection) {
    Reply<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

struct X11RootWallpaper::Server {
    Connection connection;
    int screenNumber = 0;
    xcb_atom_t rootPixmap = XCB_ATOM_NONE;     // _XROOTPMAP_ID
    xcb_atom_t esetrootPixmap = XCB_ATOM_NONE; // ESETROOT_PMAP_ID
    bool listsMonitors = false;
    bool sharesPixmaps = false;
    X11SharedPixmaps sharedPixmaps;
    X11SharedUpload shared;
    // Where pixmaps are not shared: the pixmap shown last, and the one
    // before it, kept to be painted by the next change: a new one of the
    // screen's size costs the server fresh memory each time.
    xcb_pixmap_t shown = XCB_NONE;
    QSize shownSize;
    xcb_pixmap_t spare = XCB_NONE;
    QSize spareSize;

    // The spare when it fits, else a new one; none when the server has no
    // memory for one.
    xcb_pixmap_t PixmapToPaint(QSize size);
    // After `pixmap` (of `size`) is shown: the one shown before is kept as
    // the spare, or released.
    void Retire(std::optional<xcb_pixmap_t> previous, std::optional<xcb_pixmap_t> retained,
                xcb_pixmap_t pixmap, QSize size);

    // The connection was lost with the shared memory: only our side lets it go.
    void Lost() {
        sharedPixmaps.Forget();
        shared.Forget();
    }

    ~Server() {
        // The pixmap shown outlives the connection from here on, for the
        // next setter to free; a setter that replaced it while we ran freed
        // it by killing our client, which destroys what a client holds.
        xcb_connection_t* c = connection.get();
        if (!xcb_connection_has_error(c)) {
            if (spare != XCB_NONE) {
                xcb_free_pixmap(c, spare);
            }
            sharedPixmaps.Release(c);
            shared.Release(c);
            RequestSucceeded(c,
                             xcb_set_close_down_mode_checked(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT));
        }
    }
};

xcb_pixmap_t X11RootWallpaper::Server::PixmapToPaint(QSize size) {
    xcb_connection_t* c = connection.get();
    if (spare != XCB_NONE && spareSize == size) {
        return std::exchange(spare, XCB_NONE);
    }
    if (spare != XCB_NONE) {
        xcb_free_pixmap(c, std::exchange(spare, XCB_NONE));
    }
    const xcb_screen_t* screen = ScreenOf(c, screenNumber);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    // Waited for: a screen too large for the server's memory must not be
    // announced.
    if (!RequestSucceeded(c, xcb_create_pixmap_checked(c, screen->root_depth, pixmap, screen->root,
                                                       uint16_t(size.width()),
                                                       uint16_t(size.height())))) {
        return XCB_NONE;
    }
    return pixmap;
}

void X11RootWallpaper::Server::Retire(std::optional<xcb_pixmap_t> previous,
                                      std::optional<xcb_pixmap_t> retained, xcb_pixmap_t pixmap,
                                      QSize size) {
    xcb_connection_t* c = connection.get();
    // Pixmaps of our own are kept only where none are shared.
    const bool ownsShared = sharedPixmaps.Owns(pixmap);
    if (shown != XCB_NONE && shown != pixmap) {
        if (shownSize == size && !ownsShared) {
            spare = shown;
            spareSize = size;
        } else {
            xcb_free_pixmap(c, shown);
        }
    }
    if (ownsShared && spare != XCB_NONE) {
        xcb_free_pixmap(c, std::exchange(spare, XCB_NONE));
    }
    if (previous != pixmap && previous != shown && !(previous && sharedPixmaps.Owns(*previous))) {
        ReleasePrevious(c, previous, retained);
    }
    sharedPixmaps.Shown(pixmap);
    shown = ownsShared ? XCB_NONE : pixmap;
    shownSize = size;
}

X11RootWallpaper::X11RootWallpaper(QByteArray displayName, Sharing sharing)
    : displayName_(std::move(displayName)), sharing_(sharing),
      connecting_(std::async(std::launch::async, &X11RootWallpaper::ConnectForScreen, displayName_,
                             sharing)) {}

X11RootWallpaper::~X11RootWallpaper() = default;

std::unique_ptr<X11RootWallpaper::Server> X11RootWallpaper::Connect(const QByteArray& displayName,
                                                                    Sharing sharing) {
    auto server = std::make_unique<Server>();
    server->connection.reset(xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(),
                                         &server->screenNumber));
    xcb_connection_t* c = server->connection.get();
    if (xcb_connection_has_error(c)) {
        return nullptr;
    }
    // What every change needs, asked once for the connection.
    const auto askRootPixmap = AskAtom(c, "_XROOTPMAP_ID");
    const auto askEsetrootPixmap = AskAtom(c, "ESETROOT_PMAP_ID");
    server->listsMonitors = OffersMonitors(c);
    const xcb_screen_t* screen = ScreenOf(c, server->screenNumber);
    server->sharesPixmaps = sharing == Sharing::Pixmaps && screen != nullptr &&
                            X11SharedPixmaps::Offered(c, screen->root_depth);
    server->rootPixmap = Atom(c, askRootPixmap);
    server->esetrootPixmap = Atom(c, askEsetrootPixmap);
    return server;
}

std::unique_ptr<X11RootWallpaper::Server>
X11RootWallpaper::ConnectForScreen(const QByteArray& displayName, Sharing sharing) {
    std::unique_ptr<Server> server = Connect(displayName, sharing);
    xcb_connection_t* c = server ? server->connection.get() : nullptr;
    const xcb_screen_t* screen = c ? ScreenOf(c, server->screenNumber) : nullptr;
    const QImage::Format format = screen ? RootFormat(c, screen) : QImage::Format_Invalid;
    const QSize size = screen ? QSize(screen->width_in_pixels, screen->height_in_pixels) : QSize();
    if (format != QImage::Format_Invalid && server->sharesPixmaps) {
        server->sharedPixmaps.PrepareFor(c, screen->root, screen->root_depth, size, format);
    } else if (format != QImage::Format_Invalid) {
        server->shared.PrepareFor(c, size, format);
    }
    return server;
}

xcb_connection_t* X11RootWallpaper::Connected() {
    bool fresh = false;
    if (connecting_.valid()) {
        server_ = connecting_.get();
        fresh = true;
    }
    // Found broken by the change before (another setter killed our client).
    if (server_ && xcb_connection_has_error(server_->connection.get())) {
        server_->Lost();
        server_.reset();
    }
    if (!server_) {
        server_ = Connect(displayName_, sharing_);
        fresh = true;
    }
    if (!server_) {
        watch_.reset();
        return nullptr;
    }
    if (fresh || !watch_) {
        WatchConnection();
    }
    return server_->connection.get();
}

void X11RootWallpaper::WatchConnection() {
    watch_.reset();
    if (QAbstractEventDispatcher::instance() == nullptr) {
        return;
    }
    watch_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(server_->connection.get()),
                                               QSocketNotifier::Read);
    QObject::connect(watch_.get(), &QSocketNotifier::activated, watch_.get(),
                     [this] { ConnectionReadable(); });
}

void X11RootWallpaper::ConnectionReadable() {
    xcb_connection_t* c = server_->connection.get();
    DropEvents(c);
    if (!xcb_connection_has_error(c)) {
        return;
    }
    // The notifier is replaced by the next change, outside its own signal.
    watch_->setEnabled(false);
    server_->Lost();
    server_.reset();
    connecting_ =
        std::async(std::launch::async, &X11RootWallpaper::ConnectForScreen, displayName_, sharing_);
}

bool X11RootWallpaper::Apply(const WallpaperRequest& request) {
    // Read only when the request has no picture of its own for a monitor.
    const QImage bitmap = request.monitorPicture ? QImage() : QImage(request.bitmapPath);
    if (!request.monitorPicture && bitmap.isNull()) {
        return false;
    }
    // Another setter that replaces our picture kills our client, as we kill
    // the one it leaves; the connection is then found broken on first use
    // and made again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        xcb_connection_t* c = Connected();
        if (c == nullptr) {
            return false;
        }
        const bool shown = Show(c, request, bitmap);
        if (!xcb_connection_has_error(c)) {
            DropEvents(c);
            return shown;
        }
    }
    return false;
}

bool X11RootWallpaper::Show(xcb_connection_t* c, const WallpaperRequest& request,
                            const QImage& bitmap) {
    Server& server = *server_;
    const xcb_screen_t* screen = ScreenOf(c, server.screenNumber);
    const QImage::Format format = screen ? RootFormat(c, screen) : QImage::Format_Invalid;
    if (format == QImage::Format_Invalid || server.rootPixmap == XCB_ATOM_NONE ||
        server.esetrootPixmap == XCB_ATOM_NONE) {
        return false;
    }
    const QSize size(screen->width_in_pixels, screen->height_in_pixels);
    // One wait for the server: the monitors, the pixmaps shown, and the
    // connection found still open.
    const auto askMonitors =
        server.listsMonitors ? std::optional(AskMonitors(c, screen->root)) : std::nullopt;
    const auto askShown = AskPixmapProperty(c, screen->root, server.rootPixmap);
    const auto askRetained = AskPixmapProperty(c, screen->root, server.esetrootPixmap);
    QVector<QRect> monitors =
        askMonitors ? InMonitorOrder(Monitors(c, *askMonitors)) : QVector<QRect>();
    const auto previous = PixmapProperty(c, askShown);
    const auto retained = PixmapProperty(c, askRetained);
    if (xcb_connection_has_error(c)) {
        return false;
    }
    if (monitors.isEmpty()) {
        monitors.append(QRect(QPoint(0, 0), size));
    }
    // Painted where the server reads it, when there is memory shared for it.
    X11SharedPixmaps::Buffer buffer = server.sharesPixmaps
                                          ? server.sharedPixmaps.Spare(size, format)
                                          : X11SharedPixmaps::Buffer();
    const bool inPixmap = !buffer.canvas.isNull();
    if (!inPixmap) {
        buffer.canvas = server.shared.Canvas(size, format);
    }
    if (buffer.canvas.isNull()) {
        buffer.canvas = QImage(size, format);
    }
    if (!PaintMonitors(buffer.canvas, request, bitmap, monitors)) {
        return false;
    }
    const xcb_pixmap_t pixmap = inPixmap ? buffer.pixmap : server.PixmapToPaint(size);
    if (pixmap == XCB_NONE) {
        return false;
    }
    if (!inPixmap && !server.shared.Send(c, pixmap, screen->root_depth, buffer.canvas)) {
        xcb_free_pixmap(c, pixmap);
        return false;
    }
    const auto background =
        xcb_change_window_attributes_checked(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    Announce(c, screen->root, server.rootPixmap, pixmap);
    Announce(c, screen->root, server.esetrootPixmap, pixmap);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    server.Retire(previous, retained, pixmap, size);
    WaitForServer(c);
    if (server.sharesPixmaps) {
        server.sharedPixmaps.PrepareFor(c, screen->root, screen->root_depth, size, format);
    } else {
        server.shared.PrepareFor(c, size, format);
    }
    return RequestSucceeded(c, background) && !xcb_connection_has_error(c);
}

} // namespace murivista
