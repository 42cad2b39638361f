#include "render/MonitorWallpapers.h"

#include "library/Library.h"
#include "platform/desktop/WallpaperCanvas.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/PictureWorkers.h"

#include <QThreadPool>
#include <future>
#include <memory>

namespace murivista {
namespace {

// The whole monitor as it shows the order; null when it cannot be read.
QImage MakeMonitorWallpaper(WallpaperOrder order, QSize monitor) {
    try {
        ImagingControl control;
        order.screen = monitor;
        const WallpaperPixels pixels = MakeWallpaperPixels(control, order);
        return ComposeWallpaper(pixels.bitmap, monitor,
                                pixels.style == qint16(WallpaperStyle::Tiled));
    } catch (const ImagingError&) {
        return {};
    }
}

std::shared_future<QImage> StartMonitorWallpaper(const WallpaperOrder& order, QSize monitor) {
    auto made = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> result = made->get_future().share();
    PictureWorkers().start(
        [order, monitor, made] { made->set_value(MakeMonitorWallpaper(order, monitor)); });
    return result;
}

MonitorPicture MonitorWallpaper(const WallpaperOrder& order, QSize expected) {
    const std::shared_future<QImage> started = StartMonitorWallpaper(order, expected);
    return [order, expected, started](QSize monitor) {
        return monitor == expected ? started.get() : MakeMonitorWallpaper(order, monitor);
    };
}

} // namespace

MonitorLayout OwnPictureLayout(const QVector<WallpaperOrder>& orders,
                               const QVector<QRect>& monitors) {
    MonitorLayout layout;
    layout.own.append(MonitorPicture{});
    for (qsizetype i = 1; i < orders.size(); ++i) {
        const QSize expected = i < monitors.size() ? monitors[i].size() : orders[i].screen;
        layout.own.append(orders[i].path.isEmpty() ? MonitorPicture{}
                                                   : MonitorWallpaper(orders[i], expected));
    }
    return layout;
}

std::optional<Shape> HeaderShape(const QString& path, qint16 frame) {
    try {
        ImagingControl control;
        const FileInfo& info = control.GetFileInfo(path, frame);
        if (info.Width <= 0 || info.Height <= 0) {
            return std::nullopt;
        }
        return ShapeOf(QSize(info.Width, info.Height));
    } catch (const ImagingError&) {
        return std::nullopt;
    }
}

} // namespace murivista
