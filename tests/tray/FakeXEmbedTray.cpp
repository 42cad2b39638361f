/*
 * Plays the part of a classic system tray on the X display named by the environment. The
 * constructor takes the tray selection for its screen and announces it to the root window, so that
 * icons already waiting learn of the new tray. DockedIcon then reads the dock requests that have
 * arrived, without blocking, and can be polled.
 */
#include "tray/FakeXEmbedTray.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>

namespace murivista::test {

namespace {

constexpr uint32_t kRequestDock = 0;

xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

FakeXEmbedTray::FakeXEmbedTray() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        // xcb_connect returns a connection object even on failure, and the destructor must still
        // release it.
        return;
    }
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && roots.rem; ++i) {
        xcb_screen_next(&roots);
    }
    const xcb_screen_t* screen = roots.data;
    const xcb_atom_t selection =
        Atom(connection_, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    opcode_ = Atom(connection_, "_NET_SYSTEM_TRAY_OPCODE");
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Ownership is taken before the announcement, because clients that receive MANAGER look up the
    // selection's owner.
    xcb_set_selection_owner(connection_, window, selection, XCB_CURRENT_TIME);

    xcb_client_message_event_t manager;
    std::memset(&manager, 0, sizeof manager);
    manager.response_type = XCB_CLIENT_MESSAGE;
    manager.format = 32;
    manager.window = screen->root;
    manager.type = Atom(connection_, "MANAGER");
    manager.data.data32[0] = XCB_CURRENT_TIME;
    manager.data.data32[1] = selection;
    manager.data.data32[2] = window;
    xcb_send_event(connection_, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&manager));
    // Requests wait in a local buffer until flushed.
    xcb_flush(connection_);
    window_ = window;
}

FakeXEmbedTray::~FakeXEmbedTray() {
    xcb_disconnect(connection_);
}

xcb_window_t FakeXEmbedTray::DockedIcon() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent by another client, as dock requests are: 161 masked with
        // 0x7f gives 33, a client message.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == opcode_ && message->data.data32[1] == kRequestDock) {
                docked_ = message->data.data32[2];
            }
        }
        std::free(event);
    }
    // Keeps the last window that asked, so later calls return it even when no new event has come.
    return docked_;
}

} // namespace murivista::test
