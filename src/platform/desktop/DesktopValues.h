#pragma once

#include <QString>

namespace murivista::desktop {

// Where the desktop keeps its wallpaper values, and their names.
inline const QString CurrentUser = QStringLiteral("HKEY_CURRENT_USER");
inline const QString DesktopKey = QStringLiteral("Control Panel\\desktop");
inline const QString TileWallpaper = QStringLiteral("TileWallpaper");
inline const QString WallpaperStyle = QStringLiteral("WallpaperStyle");

} // namespace murivista::desktop
