/*
 * Reads the monitor rectangles of an X screen through RandR. A caller checks OffersMonitors first;
 * AskMonitors then only sends the request and returns its cookie, and Monitors blocks for the
 * reply to that cookie. A missing reply gives false or an empty list.
 */
#include "platform/desktop/X11Monitors.h"

#include <cstdlib>
#include <memory>
#include <xcb/randr.h>

namespace murivista {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

} // namespace

// Monitors came with RandR 1.5.
bool OffersMonitors(xcb_connection_t* connection) {
    // Belongs to the connection's cache, so unlike the replies it must not be freed.
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_randr_id);
    if (extension == nullptr || !extension->present) {
        return false;
    }
    // The server answers with no higher version than the one named here, so naming less than 1.5
    // would fail the test below.
    Reply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    return version && (version->major_version > 1 ||
                       (version->major_version == 1 && version->minor_version >= 5));
}

xcb_randr_get_monitors_cookie_t AskMonitors(xcb_connection_t* connection, xcb_window_t root) {
    return xcb_randr_get_monitors(connection, root, 1);
}

QVector<QRect> Monitors(xcb_connection_t* connection, xcb_randr_get_monitors_cookie_t asked) {
    QVector<QRect> monitors;
    Reply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(connection, asked, nullptr));
    if (!reply) {
        return monitors;
    }
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* monitor = it.data;
        const QRect geometry(monitor->x, monitor->y, monitor->width, monitor->height);
        if (!geometry.isEmpty()) {
            monitors.append(geometry);
        }
    }
    return monitors;
}

} // namespace murivista
