#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace murivista {

// The wallpaper backend for a session: MURIVISTA_DESKTOP when set, else the
// desktop named by XDG_CURRENT_DESKTOP (or XDG_SESSION_DESKTOP), else the
// compositor whose socket is announced, else plain X11 when there is an X
// display and no Wayland one. Empty when nothing fits.
//
// Names: gnome, cinnamon, mate, xfce, kde, lxqt, sway, hyprland, x11.
QString ChooseDesktop(const QProcessEnvironment& environment);

} // namespace murivista
