#pragma once

#include "platform/desktop/WallpaperBackend.h"

#include <QByteArray>
#include <QImage>
#include <future>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace murivista {

// Any X11 window manager: the picture becomes the root window's background
// pixmap, placed on each RandR monitor as that monitor alone would show it
// (or each showing its own picture, or its part of one across them all), and
// is announced in _XROOTPMAP_ID and ESETROOT_PMAP_ID for compositors
// and pseudo-transparent programs, the way the classic root setters do it.
// One connection serves every change of the run; the pixmap shown last
// outlives it when the backend ends, and the one an earlier change (of this
// program or another setter) left behind is released, so nothing piles up. The picture goes
// through shared memory where the server offers it.
class X11RootWallpaper final : public WallpaperBackend {
public:
    // How pictures reach the server, where it offers the way: painted
    // straight into pixmaps of shared memory, or painted into shared memory
    // the server copies into the pixmap; else through the socket.
    enum class Sharing { Pixmaps, Copy };

    // An empty display name means $DISPLAY. Starts connecting at once, on a
    // thread of its own, with memory shared for a picture of the screen's
    // size: the first change, which would wait for both, takes them up.
    explicit X11RootWallpaper(QByteArray displayName = {}, Sharing sharing = Sharing::Pixmaps);
    ~X11RootWallpaper() override;
    bool Apply(const WallpaperRequest& request) override;
    bool ReadsBitmapFile() const override { return false; }
    bool PlacesPicturePerMonitor() const override { return true; }

private:
    struct Server;
    // Null when the display cannot be reached.
    static std::unique_ptr<Server> Connect(const QByteArray& displayName, Sharing sharing);
    static std::unique_ptr<Server> ConnectForScreen(const QByteArray& displayName, Sharing sharing);
    // The connection, made again when the last one broke; null when none.
    xcb_connection_t* Connected();
    bool Show(xcb_connection_t* connection, const WallpaperRequest& request, const QImage& bitmap);
    // Between changes, where an event loop runs: a connection the server
    // closed (another setter killed our client) is made again at once, in
    // the background, rather than when the next change waits for it.
    void WatchConnection();
    void ConnectionReadable();

    QByteArray displayName_;
    Sharing sharing_;
    std::unique_ptr<Server> server_;
    std::future<std::unique_ptr<Server>> connecting_;
    std::unique_ptr<QSocketNotifier> watch_;
};

} // namespace murivista
