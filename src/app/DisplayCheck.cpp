/*
 * Judges from three environment variables whether Qt has a display to open windows on, before a
 * GUI application is made. Reading the variables and judging them are separate, so the judgement
 * rests only on the value passed in.
 */
#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <QStringList>

namespace murivista {

namespace {

// xcb and wayland talk to a display server; offscreen, vnc, eglfs and the
// like do without one.
bool NeedsDisplayServer(const QString& platform) {
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

bool NamesPlatformWithoutDisplay(const QString& platformList) {
    // One entry that needs no server is enough. "xcb;offscreen:x" gives the names "xcb" and
    // "offscreen", and the second answers true; an empty list answers false.
    for (const QString& entry : platformList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!name.isEmpty() && !NeedsDisplayServer(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

DisplayEnvironment DisplayEnvironmentFromProcess() {
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM")};
}

std::optional<QString> MissingDisplay(const DisplayEnvironment& environment) {
    // A variable that is set but empty counts as not set.
    if (environment.display.isEmpty() && environment.waylandDisplay.isEmpty() &&
        !NamesPlatformWithoutDisplay(environment.qtPlatform)) {
        return QCoreApplication::translate(
            "DisplayCheck", "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                            "Murivista needs a desktop session");
    }
    return std::nullopt;
}

} // namespace murivista
