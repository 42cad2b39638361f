/*
 * Reports the application's screens in device pixels, multiplying Qt's logical geometry by each
 * screen's own ratio. Monitors leaves out empty screens, sorts the rest into monitor order and
 * falls back to the base class when none remain.
 */
#include "platform/desktop/QtScreenInfo.h"

#include "platform/MonitorOrder.h"

#include <QGuiApplication>
#include <QScreen>

namespace murivista {

QSize QtScreenInfo::PrimaryScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // A logical 1280 x 720 at ratio 1.5 gives 1920 x 1080.
    const qreal ratio = screen->devicePixelRatio();
    const QSize logical = screen->geometry().size();
    return {qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

QVector<QRect> QtScreenInfo::Monitors() const {
    QVector<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        const QRect logical = screen->geometry();
        const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                           qRound(logical.width() * ratio), qRound(logical.height() * ratio));
        if (!device.isEmpty()) {
            monitors.append(device);
        }
    }
    if (monitors.isEmpty()) {
        return ScreenInfo::Monitors();
    }
    return InMonitorOrder(monitors);
}

} // namespace murivista
