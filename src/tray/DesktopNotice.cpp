/*
 * Sends a notice as a D-Bus Notify call, or opens a message box when no notification server can be
 * reached or the call cannot be sent.
 */
#include "tray/DesktopNotice.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMessageBox>
#include <QVariantMap>

namespace murivista {

namespace {

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");

bool HasNotificationServer(const QDBusConnection& bus) {
    if (!bus.isConnected() || !bus.interface()) {
        return false;
    }
    QDBusConnectionInterface& names = *bus.interface();
    // A server that is not running but can be started by the bus counts too.
    return names.isServiceRegistered(kNotifications).value() ||
           names.activatableServiceNames().value().contains(kNotifications);
}

} // namespace

void ShowNoticeWithoutWaiting(const QDBusConnection& bus, const QString& title,
                              const QString& text) {
    if (HasNotificationServer(bus)) {
        QDBusMessage notify = QDBusMessage::createMethodCall(
            kNotifications, QStringLiteral("/org/freedesktop/Notifications"), kNotifications,
            QStringLiteral("Notify"));
        const QVariantMap hints{{QStringLiteral("desktop-entry"), kApplicationId}};
        // Notify takes the unsigned id of a notice to replace, hence 0U for a new one; -1 leaves
        // the time on screen to the server.
        notify << title << 0U << kApplicationId << title << text << QStringList() << hints << -1;
        // The answer says nothing we need.
        notify.setAutoStartService(true);
        if (bus.send(notify)) {
            return;
        }
    }
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

} // namespace murivista
