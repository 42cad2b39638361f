/*
 * Turns the session's environment into desktop settings. ChooseDesktop gives a backend name,
 * MakeWallpaperBackend builds the backend of that name from the variables it needs, and
 * SessionDesktopSettings takes ownership of it. A name that matches nothing gives a null backend,
 * which is passed on all the same.
 */
#include "platform/desktop/DesktopChoice.h"
#include "platform/desktop/DesktopFactory.h"
#include "platform/desktop/GSettingsWallpaper.h"
#include "platform/desktop/HyprlandWallpaper.h"
#include "platform/desktop/KdeWallpaper.h"
#include "platform/desktop/LxqtWallpaper.h"
#include "platform/desktop/SessionDesktopSettings.h"
#include "platform/desktop/SwayWallpaper.h"
#include "platform/desktop/WallpaperBackendFactory.h"
#include "platform/desktop/X11RootWallpaper.h"
#include "platform/desktop/XfceWallpaper.h"

#include <QDBusConnection>
#include <QDir>

namespace murivista {
namespace {

// With XDG_RUNTIME_DIR at /run/user/1000 and the signature "abc" this gives
// /run/user/1000/hypr/abc, then /tmp/hypr/abc. Without XDG_RUNTIME_DIR only the /tmp one is
// listed.
QStringList HyprlandInstanceDirectories(const QProcessEnvironment& environment) {
    const QString instance =
        QStringLiteral("hypr/") + environment.value(QStringLiteral("HYPRLAND_INSTANCE_SIGNATURE"));
    QStringList directories;
    if (const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        !runtime.isEmpty()) {
        directories.append(QDir(runtime).filePath(instance));
    }
    directories.append(QDir(QStringLiteral("/tmp")).filePath(instance));
    return directories;
}

} // namespace

// Names are compared exactly, case included, so they must be spelt as ChooseDesktop returns them;
// a new backend needs its name in both places.
std::unique_ptr<WallpaperBackend> MakeWallpaperBackend(const QString& name,
                                                       const QProcessEnvironment& environment,
                                                       const ScreenInfo& screen) {
    // This desktop and the next two share one class and differ only in the profile handed to it.
    if (name == QLatin1String("gnome")) {
        return std::make_unique<GSettingsWallpaper>(kGnomeProfile);
    }
    if (name == QLatin1String("cinnamon")) {
        return std::make_unique<GSettingsWallpaper>(kCinnamonProfile);
    }
    if (name == QLatin1String("mate")) {
        return std::make_unique<GSettingsWallpaper>(kMateProfile);
    }
    if (name == QLatin1String("xfce")) {
        return std::make_unique<XfceWallpaper>(QDBusConnection::sessionBus());
    }
    if (name == QLatin1String("kde")) {
        return std::make_unique<KdeWallpaper>(QDBusConnection::sessionBus(), screen);
    }
    if (name == QLatin1String("lxqt")) {
        return std::make_unique<LxqtWallpaper>();
    }
    if (name == QLatin1String("sway")) {
        return std::make_unique<SwayWallpaper>(environment.value(QStringLiteral("SWAYSOCK")));
    }
    if (name == QLatin1String("hyprland")) {
        return std::make_unique<HyprlandWallpaper>(HyprlandInstanceDirectories(environment),
                                                   screen);
    }
    if (name == QLatin1String("x11")) {
        // An unset DISPLAY arrives here as an empty byte array, as value() returns an empty string
        // for a missing variable.
        return std::make_unique<X11RootWallpaper>(
            environment.value(QStringLiteral("DISPLAY")).toLocal8Bit());
    }
    return nullptr;
}

std::unique_ptr<DesktopSettings> MakeDesktopSettings(const ScreenInfo& screen) {
    // One copy of the environment serves both the choice and the backend, so the two cannot see
    // different values.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return std::make_unique<SessionDesktopSettings>(
        MakeWallpaperBackend(ChooseDesktop(environment), environment, screen));
}

} // namespace murivista
