#pragma once

#include <cstdlib>
#include <xcb/xcb.h>

namespace murivista {

// Waits for a checked request's answer: true when the server took it.
inline bool RequestSucceeded(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    std::free(error);
    return error == nullptr;
}

} // namespace murivista
