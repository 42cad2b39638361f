#pragma once

#include <QRect>
#include <QVector>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace murivista {

// True when the server lists monitors (RandR 1.5); asked once a connection.
bool OffersMonitors(xcb_connection_t* connection);

// Asks for the active RandR monitors of the screen whose root window is
// `root`, of a server that offers them; the answer is read with Monitors, so
// that other questions can wait for the server with it.
xcb_randr_get_monitors_cookie_t AskMonitors(xcb_connection_t* connection, xcb_window_t root);

// The monitors asked for, in root window pixels. Empty when the server
// lists none.
QVector<QRect> Monitors(xcb_connection_t* connection, xcb_randr_get_monitors_cookie_t asked);

} // namespace murivista
