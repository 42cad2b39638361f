#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

class QImage;

namespace murivista {

inline constexpr int SPI_SETDESKWALLPAPER = 20;
inline constexpr int SPIF_UPDATEINIFILE = 1;
inline constexpr int SPIF_SENDCHANGE = 2;

// The picture as a monitor of that size alone would show it in its style:
// stretched or fitted to that monitor, as it is when centred or tiled. A
// null image when it cannot be made.
using MonitorPicture = std::function<QImage(QSize monitor)>;

// How one change lays pictures over several monitors, for desktops where the
// program places the picture on each monitor itself.
struct MonitorLayout {
    // Monitor k (in monitor order, MonitorOrder.h) shows the k-th: its own
    // wallpaper, whole, at the size asked. An empty entry, or a monitor past
    // the last, shows the change's own picture.
    QVector<MonitorPicture> own;
    // The change's picture made once for the box around all monitors, each
    // showing the part under it.
    bool span = false;
};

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
    // For the next SystemParametersInfo only: how to show the picture on
    // each monitor, for desktops where the program places it per monitor.
    // The others show the bitmap and ignore this.
    virtual void SetMonitorPicture(MonitorPicture picture) { (void)picture; }
    // For the next SystemParametersInfo only, on the same desktops.
    virtual void SetMonitorLayout(MonitorLayout layout) { (void)layout; }
    // True where the desktop shows a picture of its own on each monitor, or
    // one across them all.
    virtual bool PlacesPicturePerMonitor() const { return false; }
    // False when, given a monitor picture, the desktop shows it from memory
    // and never reads the bitmap file: the file can then be written while
    // the desktop is told.
    virtual bool ReadsBitmapFile() const { return true; }
};

// The primary screen's size in device pixels.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual QSize PrimaryScreenSize() const = 0;
    // Every monitor's place in device pixels, in monitor order; the primary
    // screen alone where the system tells no more.
    virtual QVector<QRect> Monitors() const { return {QRect(QPoint(0, 0), PrimaryScreenSize())}; }
};

} // namespace murivista
