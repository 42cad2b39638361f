/*
 * Repeats a condition every 20 ms until it holds or time runs out, running Qt events before each
 * check only when asked to.
 */
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace murivista::test {

namespace {

constexpr int kPollMs = 20;

bool Poll(const std::function<bool()>& condition, int milliseconds, bool pump) {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        if (pump) {
            QCoreApplication::processEvents();
        }
        // Checked before the deadline, so a condition that already holds succeeds even with a wait
        // of zero.
        if (condition()) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(kPollMs);
    }
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    return Poll(condition, milliseconds, false);
}

bool PumpUntil(const std::function<bool()>& condition, int milliseconds) {
    return Poll(condition, milliseconds, true);
}

} // namespace murivista::test
