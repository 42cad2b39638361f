/*
 * Scales the primary screen's logical size up to device pixels.
 */
#include "platform/desktop/QtScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace murivista {

QSize QtScreenInfo::PrimaryScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const qreal ratio = screen->devicePixelRatio();
    const QSize logical = screen->geometry().size();
    // A logical 1536x864 at ratio 1.25 gives 1920x1080. Rounding absorbs the small errors of
    // fractional ratios.
    return {qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

} // namespace murivista
