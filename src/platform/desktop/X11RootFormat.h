#pragma once

#include <QImage>
#include <xcb/xcb.h>

namespace murivista {

// The connection's screen `number`; null when it has none of that number.
xcb_screen_t* ScreenOf(xcb_connection_t* connection, int number);

// The root window's pixel layout as an image format we can send as is;
// Format_Invalid for layouts we do not write.
QImage::Format RootFormat(xcb_connection_t* connection, const xcb_screen_t* screen);

} // namespace murivista
