/*
 * Decides which picture and size each monitor needs and where its pixels come from: made ahead,
 * started on the picture workers, or made when asked. MonitorOrdersAhead names the orders to
 * prepare, and at the change OwnPictureLayout and ChangePictureOnMonitors ask the preparer for
 * them by equality. Both sides must therefore build the same orders, or the prepared work is not
 * found. A picture that cannot be read becomes a null image here rather than an exception.
 */
#include "render/MonitorWallpapers.h"

#include "library/Library.h"
#include "platform/desktop/WallpaperCanvas.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/PictureWorkers.h"
#include "render/MonitorPreparer.h"

#include <QThreadPool>
#include <future>
#include <memory>
#include <utility>

namespace murivista {
namespace {

// For these styles the pixels depend on the monitor's size; for the others ChangePictureOnMonitors
// gives every monitor the same bitmap.
bool IsResizedToScreen(qint16 style) {
    return style == qint16(WallpaperStyle::Stretched) || style == qint16(WallpaperStyle::Scaled);
}

WallpaperOrder ForSize(WallpaperOrder order, QSize size) {
    order.screen = size;
    return order;
}

// The same picture in the same style and frame, whatever the size.
bool SamePicture(const WallpaperOrder& a, const WallpaperOrder& b) {
    // Both get the same empty size, which takes the screen out of the comparison.
    return ForSize(a, {}) == ForSize(b, {});
}

// The future is shared because the function that holds it is copied between mirrored monitors and
// may be asked more than once.
std::shared_future<QImage> StartMonitorWallpaper(const WallpaperOrder& order) {
    auto made = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> result = made->get_future().share();
    PictureWorkers().start([order, made] { made->set_value(MakeMonitorWallpaper(order)); });
    return result;
}

std::shared_future<QImage> Ready(QImage image) {
    std::promise<QImage> made;
    made.set_value(std::move(image));
    return made.get_future().share();
}

// The monitor's wallpaper for the order's size, made ahead or started now.
MonitorPicture MonitorWallpaper(const WallpaperOrder& order, MonitorPreparer* ahead) {
    std::optional<QImage> madeAhead = ahead ? ahead->Take(order) : std::nullopt;
    const std::shared_future<QImage> made =
        madeAhead ? Ready(std::move(*madeAhead)) : StartMonitorWallpaper(order);
    // For the expected size this waits for the decode under way; another size is decoded on the
    // calling thread.
    return [order, made](QSize monitor) {
        return monitor == order.screen ? made.get() : MakeMonitorWallpaper(ForSize(order, monitor));
    };
}

// United with an empty box, a rectangle stays as it is, so the first monitor needs no special
// case. 1920 x 1080 at (0, 0) and 1280 x 1024 at (1920, 0) give 3200 x 1080.
QRect BoundingBox(const QVector<QRect>& monitors) {
    QRect box;
    for (const QRect& monitor : monitors) {
        box = box.united(monitor);
    }
    return box;
}

} // namespace

QImage MakeMonitorWallpaper(const WallpaperOrder& order) {
    try {
        ImagingControl control;
        const WallpaperPixels pixels = MakeWallpaperPixels(control, order);
        // Tiling follows the style that came back with the pixels, not the one in the order.
        return ComposeWallpaper(pixels.bitmap, order.screen,
                                pixels.style == qint16(WallpaperStyle::Tiled));
    } catch (const ImagingError&) {
        return {};
    }
}

MonitorLayout OwnPictureLayout(const QVector<WallpaperOrder>& orders,
                               const QVector<QRect>& monitors, MonitorPreparer* ahead) {
    MonitorLayout layout;
    layout.own.append(MonitorPicture{});
    // Starts with an empty entry for the first monitor, as layout.own does, so that one index
    // means the same monitor in both lists.
    QVector<WallpaperOrder> asked(1); // each monitor's, at its size
    for (qsizetype i = 1; i < orders.size(); ++i) {
        // With fewer monitors than orders, the order's own screen size stands in.
        const QSize expected = i < monitors.size() ? monitors[i].size() : orders[i].screen;
        const WallpaperOrder order = ForSize(orders[i], expected);
        // A mirror, or a picture handed round again, shares what is made of
        // it; the first monitor's is the change's own.
        const qsizetype same = asked.indexOf(order);
        if (orders[i].path.isEmpty() || SamePicture(order, orders[0])) {
            // An index of 0 is the placeholder and -1 means not found, so only a later monitor can
            // be shared. For pictures A, B, B on monitors of one size, the third finds index 1 and
            // takes over the second's entry.
            layout.own.append(MonitorPicture{});
        } else if (same > 0) {
            layout.own.append(layout.own[same]);
        } else {
            layout.own.append(MonitorWallpaper(order, ahead));
        }
        asked.append(order);
    }
    return layout;
}

MonitorPicture ChangePictureOnMonitors(const WallpaperOrder& order, const QImage& bitmap,
                                       const QVector<QSize>& sizes, MonitorPreparer* ahead) {
    if (!IsResizedToScreen(order.style)) {
        return [bitmap](QSize) { return bitmap; };
    }
    QVector<std::pair<QSize, QImage>> madeAhead;
    for (const QSize size : sizes) {
        if (size != order.screen && ahead) {
            // Take hands a monitor out once, so of two equal sizes the second gets nothing; the
            // entry added for the first serves both. Taking them now also means that the returned
            // function never touches `ahead`.
            if (std::optional<QImage> made = ahead->Take(ForSize(order, size))) {
                madeAhead.append({size, std::move(*made)});
            }
        }
    }
    return [order, bitmap, madeAhead](QSize monitor) -> QImage {
        if (monitor == order.screen) {
            return bitmap;
        }
        for (const auto& [size, made] : madeAhead) {
            if (size == monitor) {
                return made;
            }
        }
        try {
            ImagingControl own;
            return MakeWallpaperPixels(own, ForSize(order, monitor)).bitmap;
        } catch (const ImagingError&) {
            return {};
        }
    };
}

QVector<QSize> MonitorSizes(const QVector<QRect>& monitors, bool span) {
    if (span) {
        return {BoundingBox(monitors).size()};
    }
    QVector<QSize> sizes;
    for (const QRect& monitor : monitors) {
        sizes.append(monitor.size());
    }
    return sizes;
}

QVector<WallpaperOrder> MonitorOrdersAhead(const QVector<WallpaperOrder>& pictures,
                                           const QVector<QRect>& monitors, bool span) {
    QVector<WallpaperOrder> orders;
    if (pictures.isEmpty() || pictures.first().path.isEmpty()) {
        return orders;
    }
    // Monitors of the same size with the same picture need one order between them.
    const auto add = [&](const WallpaperOrder& order) {
        if (!orders.contains(order)) {
            orders.append(order);
        }
    };
    const WallpaperOrder& change = pictures.first();
    const QVector<QSize> sizes = MonitorSizes(monitors, span);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // A monitor without a picture of its own falls to the change's picture, which is worth an
        // order only where it is resized to a size other than change.screen. A Scaled change for
        // 1920 x 1080, on monitors of 1920 x 1080, 1280 x 1024 and 1280 x 1024, gives a single
        // order at 1280 x 1024.
        if (!span && i > 0 && i < pictures.size() && !pictures[i].path.isEmpty() &&
            !SamePicture(pictures[i], change)) {
            add(ForSize(pictures[i], sizes[i]));
        } else if (IsResizedToScreen(change.style) && sizes[i] != change.screen) {
            add(ForSize(change, sizes[i]));
        }
    }
    return orders;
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
