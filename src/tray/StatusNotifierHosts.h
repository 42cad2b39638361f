#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

namespace murivista {

// Whether a StatusNotifierItem host (KDE Plasma, GNOME's AppIndicator
// extension, most Wayland panels) can show the icon: a watcher on the
// session bus with a host registered at it, which is also what Qt asks
// before it exports the icon there.
class StatusNotifierHosts final : public QObject {
    Q_OBJECT
public:
    explicit StatusNotifierHosts(QDBusConnection bus = QDBusConnection::sessionBus());

    bool Present() const { return present_; }

Q_SIGNALS:
    // A host came, or the last one went.
    void Changed();

private Q_SLOTS:
    void HostRegistered();
    void HostUnregistered();

private:
    void AskWatcher();
    void SetPresent(bool present);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    bool present_ = false;
};

} // namespace murivista
