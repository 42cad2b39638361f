#pragma once

#include <QString>
#include <functional>

class QIcon;
class QMenu;

namespace murivista {

// The mouse messages of the icon that the agent acts on.
inline constexpr int WM_LBUTTONDBLCLK = 515;
inline constexpr int WM_RBUTTONUP = 517;

// The notification-area icon: added with its picture, tip and menu, removed
// at the end. It reports the user's clicks as mouse message numbers.
class TrayIcon {
public:
    using Callback = std::function<void(int message)>;

    virtual ~TrayIcon() = default;
    // Whether the session has a notification area at all; the first
    // question may start looking for one.
    virtual bool IsAvailable() = 0;
    virtual void Add(const QIcon& icon, const QString& tip, QMenu& menu, Callback callback) = 0;
    virtual void Remove() = 0;
    // Pops the menu up at the mouse, unless the tray host is showing it
    // itself right now.
    virtual void PopUpMenu(QMenu& menu) = 0;
    // Whether a right-click shows the menu at all: not while the library
    // window is open, when the menu would do nothing.
    virtual void OfferMenu(bool offered) = 0;
};

} // namespace murivista
