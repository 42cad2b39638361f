/*
 * Runs a timer whose second can be shortened, while Interval() still reports the milliseconds
 * asked for.
 */
#include "platform/TickTimer.h"

#include <algorithm>

namespace murivista {

int TickLengthMs(const QString& setting) {
    bool number = false;
    const int length = setting.toInt(&number);
    return number && length >= 1 && length <= kTickIntervalMs ? length : kTickIntervalMs;
}

QtTickTimer::QtTickTimer(std::function<void()> onTick, int tickLengthMs)
    : tickLengthMs_(tickLengthMs) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
}

void QtTickTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    if (milliseconds <= 0) {
        timer_.stop();
        return;
    }
    // With a tick of 10 ms, 60000 becomes 600. At least 1 ms is kept, as a QTimer at 0 fires
    // without pause.
    timer_.start(static_cast<int>(
        std::max<qint64>(1, qint64(milliseconds) * tickLengthMs_ / kTickIntervalMs)));
}

int QtTickTimer::Interval() const {
    return interval_;
}

} // namespace murivista
