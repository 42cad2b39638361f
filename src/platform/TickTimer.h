#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace murivista {

// The timer ticks once a second while it runs; the change interval is
// counted in ticks.
inline constexpr int kTickIntervalMs = 1000;

// The tray agent's one timer: interval 0 means stopped.
class TickTimer {
public:
    virtual ~TickTimer() = default;
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
};

// The length of the timer's second: `setting` (MURIVISTA_TICK_MS) in
// milliseconds when it is a whole number from 1 to 1000, so that a test
// need not wait minutes for a timed change; otherwise the real second.
int TickLengthMs(const QString& setting);

class QtTickTimer final : public TickTimer {
public:
    // Each second of the interval asked for lasts `tickLengthMs`.
    explicit QtTickTimer(std::function<void()> onTick, int tickLengthMs = kTickIntervalMs);
    void SetInterval(int milliseconds) override;
    int Interval() const override;

private:
    QTimer timer_;
    int tickLengthMs_;
    int interval_ = 0;
};

} // namespace murivista
