#include "platform/desktop/DesktopChoice.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace murivista::test {
namespace {

struct Case {
    std::initializer_list<std::pair<const char*, const char*>> environment;
    const char* chosen;
};

QProcessEnvironment Environment(const Case& c) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : c.environment) {
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return environment;
}

TEST(DesktopChoiceTest, SessionDecidesTheBackend) {
    const Case cases[] = {
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "Budgie:GNOME"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "Pantheon"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "Unity"}}, "gnome"},
        {{{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}, {"DISPLAY", ":0"}}, "cinnamon"},
        {{{"XDG_CURRENT_DESKTOP", "MATE"}, {"DISPLAY", ":0"}}, "mate"},
        {{{"XDG_CURRENT_DESKTOP", "XFCE"}, {"DISPLAY", ":0"}}, "xfce"},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "kde"},
        {{{"XDG_CURRENT_DESKTOP", "LXQt"}, {"DISPLAY", ":0"}}, "lxqt"},
        {{{"XDG_CURRENT_DESKTOP", "sway"}, {"WAYLAND_DISPLAY", "wayland-1"}}, "sway"},
        {{{"XDG_CURRENT_DESKTOP", "Hyprland"}}, "hyprland"},
        // Entries we do not know are skipped for the next one.
        {{{"XDG_CURRENT_DESKTOP", "Foo:XFCE"}}, "xfce"},
        {{{"XDG_SESSION_DESKTOP", "xfce"}}, "xfce"},
        // No desktop name: the compositor's socket, then plain X11.
        {{{"WAYLAND_DISPLAY", "wayland-1"}, {"SWAYSOCK", "/run/user/1000/sway-ipc.sock"}}, "sway"},
        {{{"WAYLAND_DISPLAY", "wayland-1"}, {"HYPRLAND_INSTANCE_SIGNATURE", "abc"}}, "hyprland"},
        {{{"XDG_CURRENT_DESKTOP", "i3"}, {"DISPLAY", ":0"}}, "x11"},
        {{{"DISPLAY", ":1"}}, "x11"},
        // A Wayland session we do not know has no root window to paint.
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, ""},
        {{}, ""},
        // The user's choice wins, and a wrong one is not replaced by a guess.
        {{{"MURIVISTA_DESKTOP", "X11"}, {"XDG_CURRENT_DESKTOP", "GNOME"}}, "x11"},
        {{{"MURIVISTA_DESKTOP", "kde"}, {"DISPLAY", ":0"}}, "kde"},
        {{{"MURIVISTA_DESKTOP", "amiga"}, {"DISPLAY", ":0"}}, ""},
    };
    for (const Case& c : cases) {
        const QProcessEnvironment environment = Environment(c);
        EXPECT_EQ(ChooseDesktop(environment), QString::fromLatin1(c.chosen))
            << qPrintable(environment.toStringList().join(QLatin1Char(' ')));
    }
}

} // namespace
} // namespace murivista::test
