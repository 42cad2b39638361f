#pragma once

#include <QByteArray>
#include <QPoint>
#include <optional>

struct xcb_connection_t;

namespace murivista::bench {

// A connection of its own to an X display that sees the root window's
// background pixmap change (_XROOTPMAP_ID, set by every root setter) and can
// click like a user, through the XTEST extension.
class RootWatch {
public:
    explicit RootWatch(const QByteArray& display);
    ~RootWatch();
    RootWatch(const RootWatch&) = delete;
    RootWatch& operator=(const RootWatch&) = delete;

    bool Connected() const;
    // Forgets changes seen so far.
    void Drain();
    // Milliseconds until the next change of _XROOTPMAP_ID, counted from
    // `sinceNs` (a steady-clock time in nanoseconds); empty after `timeoutMs`.
    std::optional<double> WaitForNewWallpaper(qint64 sinceNs, int timeoutMs);
    // A left double-click at `at`; returns the steady-clock time it was sent.
    qint64 DoubleClick(QPoint at);
    void MovePointer(QPoint to);

private:
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned rootPixmap_ = 0;
};

// The steady clock in nanoseconds.
qint64 NowNs();

} // namespace murivista::bench
