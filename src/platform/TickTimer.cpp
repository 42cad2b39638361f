/*
 * Wraps a QTimer and remembers the interval last asked for.
 */
#include "platform/TickTimer.h"

namespace murivista {

QtTickTimer::QtTickTimer(std::function<void()> onTick) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
}

void QtTickTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    if (milliseconds <= 0) {
        timer_.stop();
        return;
    }
    // On a timer already running, start() begins the interval anew.
    timer_.start(milliseconds);
}

int QtTickTimer::Interval() const {
    return interval_;
}

} // namespace murivista
