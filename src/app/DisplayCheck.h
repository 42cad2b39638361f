#pragma once

#include <QString>
#include <optional>

namespace murivista {

struct DisplayEnvironment {
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString qtPlatform;     // QT_QPA_PLATFORM: "name[:options]", several separated by ';'
};

DisplayEnvironment DisplayEnvironmentFromProcess();

// Why Qt could open no X11 or Wayland window, as one line for the user;
// empty when a display, or a Qt platform that needs none, is there.
std::optional<QString> MissingDisplay(const DisplayEnvironment& environment);

// The same for this process on this platform: where windows need no
// display server, always empty.
std::optional<QString> MissingDisplayHere();

} // namespace murivista
