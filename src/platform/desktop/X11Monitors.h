#pragma once

#include <QRect>
#include <QVector>
#include <xcb/xcb.h>

namespace murivista {

// The active RandR monitors of the screen whose root window is `root`, in
// root window pixels. Empty when the server has no RandR 1.5 or lists none.
QVector<QRect> X11Monitors(xcb_connection_t* connection, xcb_window_t root);

} // namespace murivista
