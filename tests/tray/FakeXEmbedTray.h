#pragma once

#include <xcb/xcb.h>

namespace murivista::test {

// The manager's side of the XEmbed system tray: owns the screen's
// _NET_SYSTEM_TRAY_S<n> selection, announces itself as a starting tray does
// and notes the icons that ask to be docked.
class FakeXEmbedTray {
public:
    FakeXEmbedTray();
    ~FakeXEmbedTray();
    FakeXEmbedTray(const FakeXEmbedTray&) = delete;
    FakeXEmbedTray& operator=(const FakeXEmbedTray&) = delete;

    bool Started() const { return window_ != XCB_WINDOW_NONE; }
    // Reads the requests that arrived; the window of the last icon that asked
    // to be docked, or none.
    xcb_window_t DockedIcon();

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t opcode_ = XCB_ATOM_NONE;
    xcb_window_t docked_ = XCB_WINDOW_NONE;
};

} // namespace murivista::test
