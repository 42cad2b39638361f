#pragma once

#include <QSize>
#include <QString>

namespace murivista {

inline constexpr int SPI_SETDESKWALLPAPER = 20;
inline constexpr int SPIF_UPDATEINIFILE = 1;
inline constexpr int SPIF_SENDCHANGE = 2;

// The desktop's wallpaper values and the call that makes the desktop use a
// bitmap. On Windows these are the registry and SystemParametersInfoW; on
// Linux a wallpaper backend of the running desktop.
class DesktopSettings {
public:
    virtual ~DesktopSettings() = default;
    virtual void SetRegistryString(const QString& root, const QString& subkey,
                                   const QString& valueName, const QString& text) = 0;
    // Non-zero when the desktop took the wallpaper.
    virtual int SystemParametersInfo(int action, int parameter, const QString& path, int flags) = 0;
};

// The primary screen's size in device pixels.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual QSize PrimaryScreenSize() const = 0;
};

} // namespace murivista
