#pragma once

#include <QObject>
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

class QtTickTimer final : public TickTimer {
public:
    explicit QtTickTimer(std::function<void()> onTick);
    void SetInterval(int milliseconds) override;
    int Interval() const override;

private:
    QTimer timer_;
    int interval_ = 0;
};

} // namespace murivista
