/*
 * Watches the root window of an X display for a new wallpaper and sends pointer input to it. The
 * constructor finds the root window and the property's atom and asks for property events;
 * WaitForNewWallpaper then reads those events from the same connection. Callers should check
 * Connected first, and call Drain before they trigger a change, so that an older event is not
 * taken for the new one. DoubleClick and NowNs use the same steady clock, so the time of a click
 * can be passed on as the start of the wait.
 */
#include "RootWatch.h"

#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace murivista::bench {

qint64 NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

RootWatch::RootWatch(const QByteArray& display) {
    int screenNumber = 0;
    connection_ = xcb_connect(display.constData(), &screenNumber);
    // xcb_connect returns an object even on failure, and it still has to be disconnected. The root
    // and the atom stay 0 here, so Connected gives false.
    if (xcb_connection_has_error(connection_)) {
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps to the screen named in the display: ":0.1" moves on once from the first.
    for (; it.rem && screenNumber > 0; --screenNumber) {
        xcb_screen_next(&it);
    }
    root_ = it.data->root;
    // The length passed below leaves out the closing null character. The 0 before it has the
    // server create the atom if no program has used the name yet.
    const char name[] = "_XROOTPMAP_ID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    rootPixmap_ = atom ? atom->atom : 0;
    std::free(atom);
    // The server sends property changes only to clients that ask for them.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

RootWatch::~RootWatch() {
    xcb_disconnect(connection_);
}

bool RootWatch::Connected() const {
    return !xcb_connection_has_error(connection_) && rootPixmap_ != 0;
}

void RootWatch::Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        std::free(event);
    }
}

std::optional<double> RootWatch::WaitForNewWallpaper(qint64 sinceNs, int timeoutMs) {
    // Widened before multiplying, because 5000 ms in nanoseconds already exceeds an int.
    const qint64 deadline = NowNs() + qint64(timeoutMs) * 1000000;
    for (;;) {
        // Events that xcb has already read must be taken first: poll looks only at the socket and
        // would sleep although one is waiting.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The mask removes the top bit, which marks events sent by another client. The atom is
            // compared before the event is freed.
            const bool ours =
                (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == rootPixmap_;
            std::free(event);
            if (ours) {
                return double(NowNs() - sinceNs) / 1e6;
            }
        }
        const qint64 left = (deadline - NowNs()) / 1000000;
        if (left <= 0 || xcb_connection_has_error(connection_)) {
            return std::nullopt;
        }
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, int(left));
    }
}

void RootWatch::MovePointer(QPoint to) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(to.x()),
                        int16_t(to.y()), 0);
    xcb_flush(connection_);
}

qint64 RootWatch::DoubleClick(QPoint at) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at.x()),
                        int16_t(at.y()), 0);
    // Button 1 goes down and up twice without a delay, close enough together to count as a
    // double-click.
    for (int click = 0; click < 2; ++click) {
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    }
    // Taken just before the flush, because the requests may wait in xcb's buffer until then.
    const qint64 sent = NowNs();
    xcb_flush(connection_);
    return sent;
}

} // namespace murivista::bench
