/*
 * Turns the session's environment into one backend name, going from the most explicit hint to the
 * vaguest. A forced name is checked against its own list and ends the search, good or not.
 * Otherwise FromSessionList splits each session variable and Canonical maps its entries through
 * the alias table. Compositor variables and the X display count only when no session name is
 * recognised.
 */
#include "platform/desktop/DesktopChoice.h"

#include <QStringList>
#include <array>
#include <utility>

namespace murivista {
namespace {

using Alias = std::pair<const char*, const char*>;

// Desktop names as sessions announce them, lower-cased.
constexpr std::array kSessionNames{
    Alias{"gnome", "gnome"},
    Alias{"gnome-classic", "gnome"},
    Alias{"gnome-flashback", "gnome"},
    Alias{"ubuntu", "gnome"},
    Alias{"budgie", "gnome"},
    Alias{"budgie-desktop", "gnome"},
    Alias{"unity", "gnome"},
    Alias{"pantheon", "gnome"},
    Alias{"x-cinnamon", "cinnamon"},
    Alias{"cinnamon", "cinnamon"},
    Alias{"mate", "mate"},
    Alias{"xfce", "xfce"},
    Alias{"kde", "kde"},
    Alias{"plasma", "kde"},
    Alias{"lxqt", "lxqt"},
    Alias{"sway", "sway"},
    Alias{"hyprland", "hyprland"},
};

// Backend names only, no aliases: "ubuntu" gives gnome when a session announces it, but nothing
// when forced. "x11" can be forced although it is no session name.
constexpr std::array kForcedNames{"gnome", "cinnamon", "mate",     "xfce", "kde",
                                  "lxqt",  "sway",     "hyprland", "x11"};

// The whole name must match after trimming and lower-casing: " KDE " gives kde, "kde-foo" gives
// nothing.
QString Canonical(const QString& sessionName) {
    const QString lower = sessionName.trimmed().toLower();
    for (const auto& [alias, name] : kSessionNames) {
        if (lower == QLatin1String(alias)) {
            return QString::fromLatin1(name);
        }
    }
    return {};
}

// The first known entry wins and unknown ones are skipped: "Foo:KDE" gives kde, "ubuntu:GNOME"
// gives gnome through its first entry.
QString FromSessionList(const QString& list) {
    for (const QString& entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QString name = Canonical(entry); !name.isEmpty()) {
            return name;
        }
    }
    return {};
}

QString Forced(const QString& value) {
    const QString lower = value.trimmed().toLower();
    for (const char* name : kForcedNames) {
        if (lower == QLatin1String(name)) {
            return lower;
        }
    }
    return {};
}

} // namespace

QString ChooseDesktop(const QProcessEnvironment& environment) {
    // A variable that is set but empty counts as not set.
    const auto has = [&](const char* name) {
        return !environment.value(QString::fromLatin1(name)).isEmpty();
    };
    if (has("MURIVISTA_DESKTOP")) {
        // A name we do not know is not quietly replaced by a guess.
        return Forced(environment.value(QStringLiteral("MURIVISTA_DESKTOP")));
    }
    for (const char* variable : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION"}) {
        if (QString name = FromSessionList(environment.value(QString::fromLatin1(variable)));
            !name.isEmpty()) {
            return name;
        }
    }
    if (has("HYPRLAND_INSTANCE_SIGNATURE")) {
        return QStringLiteral("hyprland");
    }
    if (has("SWAYSOCK")) {
        return QStringLiteral("sway");
    }
    // A Wayland session often sets DISPLAY too, for XWayland, so DISPLAY alone does not prove a
    // plain X11 session.
    if (has("DISPLAY") && !has("WAYLAND_DISPLAY")) {
        return QStringLiteral("x11");
    }
    return {};
}

} // namespace murivista
