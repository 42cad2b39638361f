/*
 * Follows the owner of the screen's tray selection over a private xcb connection. The constructor
 * connects, looks up the atoms and the root window, and reads the current owner. From then on a
 * socket notifier wakes the handler, which drains the queued events and looks the owner up again
 * when one of them concerns the tray. Present() asks the server nothing and reads the owner last
 * remembered. On a platform other than xcb, or when the connection fails, selection_ stays null
 * and no tray is reported.
 */
#include "tray/ClassicTray.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <xcb/xcb.h>

namespace murivista {

namespace {

// xcb allocates its replies and events with malloc, so they must go back through free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData());
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Counts screenNumber down along the list: for 1, the first pass lowers it to 0 and the second
// returns that screen's root. A number past the end gives XCB_WINDOW_NONE.
xcb_window_t RootOf(xcb_connection_t* connection, int screenNumber) {
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), --screenNumber) {
        if (screenNumber == 0) {
            return it.data->root;
        }
    }
    return XCB_WINDOW_NONE;
}

} // namespace

// A connection of our own to the X server, so that the events we ask for
// do not mix with Qt's.
struct ClassicTray::Selection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t selection = XCB_ATOM_NONE;
    xcb_atom_t manager = XCB_ATOM_NONE;
    xcb_window_t owner = XCB_WINDOW_NONE;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Selection() {
        // The notifier watches the connection's descriptor, so it must go before xcb_disconnect
        // closes that.
        notifier.reset();
        if (connection) {
            xcb_disconnect(connection);
        }
    }

    // Finds the tray and asks to hear when its window goes.
    void FollowOwner() {
        const Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr));
        owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
        if (owner != XCB_WINDOW_NONE) {
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, owner, XCB_CW_EVENT_MASK, &mask);
        }
        // xcb buffers requests; without the flush the event masks, also the root's set in the
        // constructor, could stay unsent.
        xcb_flush(connection);
    }

    // True when the tray came or went.
    bool TrayChanged(const xcb_generic_event_t* event) const {
        // The top bit only marks events sent by another client, as the tray's announcement is, so
        // it is masked off before comparing.
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            return message->type == manager && message->format == 32 &&
                   message->data.data32[1] == selection;
        }
        case XCB_DESTROY_NOTIFY:
            return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == owner;
        default:
            return false;
        }
    }
};

ClassicTray::ClassicTray() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    int screenNumber = 0;
    auto selection = std::make_unique<Selection>();
    selection->connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(selection->connection)) {
        // A failed xcb_connect still returns an object to release, which the Selection destructor
        // does here.
        return;
    }
    xcb_connection_t* c = selection->connection;
    selection->root = RootOf(c, screenNumber);
    selection->selection = Atom(c, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    selection->manager = Atom(c, "MANAGER");
    // A starting tray announces itself to the root window's structure listeners.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, selection->root, XCB_CW_EVENT_MASK, &mask);
    selection->FollowOwner();
    selection->notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    Selection* s = selection.get();
    connect(selection->notifier.get(), &QSocketNotifier::activated, this, [this, s] {
        bool changed = false;
        // Drains the whole queue first, so that several tray events lead to one lookup and one
        // signal.
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(s->connection)}) {
            changed = s->TrayChanged(event.get()) || changed;
        }
        if (xcb_connection_has_error(s->connection)) {
            // The display is gone, and its tray with it.
            s->notifier->setEnabled(false);
            s->owner = XCB_WINDOW_NONE;
            Q_EMIT Changed();
        } else if (changed) {
            s->FollowOwner();
            Q_EMIT Changed();
        }
    });
    selection_ = std::move(selection);
}

ClassicTray::~ClassicTray() = default;

bool ClassicTray::Present() const {
    return selection_ && selection_->owner != XCB_WINDOW_NONE;
}

} // namespace murivista
