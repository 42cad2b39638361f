#include "tray/QtTrayIcon.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>

namespace murivista {

namespace {

// StatusNotifierItem hosts (KDE, GNOME with AppIndicator, ...) report a
// single click and no double-click; Qt uses them when a watcher runs.
bool StatusNotifierHostRunning() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

} // namespace

QtTrayIcon::QtTrayIcon() {
    connect(&icon_, &QSystemTrayIcon::activated, this, &QtTrayIcon::Activated);
}

bool QtTrayIcon::IsAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::Add(const QIcon& icon, const QString& tip, QMenu& menu, Callback callback) {
    callback_ = std::move(callback);
    singleClickActivates_ = StatusNotifierHostRunning();
    icon_.setIcon(icon);
    icon_.setToolTip(tip);
    // Set as the context menu so that every kind of tray host can show it;
    // the agent refreshes it just before each showing.
    icon_.setContextMenu(&menu);
    connect(&menu, &QMenu::aboutToShow, this, &QtTrayIcon::MenuAboutToShow, Qt::UniqueConnection);
    icon_.show();
}

void QtTrayIcon::Remove() {
    icon_.hide();
    icon_.setContextMenu(nullptr);
    callback_ = nullptr;
}

void QtTrayIcon::PopUpMenu(QMenu& menu) {
    if (!hostShowsMenu_ && !menu.isVisible()) {
        menu.popup(QCursor::pos());
    }
}

void QtTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    if (!callback_) {
        return;
    }
    if (reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && singleClickActivates_)) {
        callback_(WM_LBUTTONDBLCLK);
    }
}

void QtTrayIcon::MenuAboutToShow() {
    if (!callback_) {
        return;
    }
    hostShowsMenu_ = true;
    callback_(WM_RBUTTONUP);
    hostShowsMenu_ = false;
}

} // namespace murivista
