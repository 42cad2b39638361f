/*
 * Tracks whether a StatusNotifierItem host is registered with the session bus watcher. The
 * constructor subscribes to the watcher's comings, goings and signals, then asks once and blocks
 * for the answer. Later changes either settle the state directly or go through AskWatcher, which
 * asks without blocking. They all end in SetPresent, the one place that emits Changed. Without a
 * bus connection the state stays false.
 */
#include "tray/StatusNotifierHosts.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace murivista {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
constexpr int kAskTimeoutMs = 5000;

QDBusMessage HostRegisteredQuestion() {
    QDBusMessage question = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    question << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    return question;
}

// Properties.Get wraps its value in a D-Bus variant, hence the two steps to reach the bool. An
// error reply, a timeout included, counts as no host.
bool HostRegisteredIn(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace

StatusNotifierHosts::StatusNotifierHosts(QDBusConnection bus)
    : bus_(std::move(bus)),
      watcher_(kWatcherService, bus_, QDBusServiceWatcher::WatchForOwnerChange) {
    if (!bus_.isConnected()) {
        return;
    }
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // An empty new owner means the watcher left the bus, and its hosts' registrations
                // with it. A new watcher may not have a host yet, so it is asked.
                if (newOwner.isEmpty()) {
                    SetPresent(false);
                } else {
                    AskWatcher();
                }
            });
    // These connections find their slots by name, so HostRegistered and HostUnregistered must
    // remain declared as slots.
    bus_.connect(kWatcherService, kWatcherPath, kWatcherInterface,
                 QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(HostRegistered()));
    bus_.connect(kWatcherService, kWatcherPath, kWatcherInterface,
                 QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(HostUnregistered()));
    // Known at once, so that the start-up can tell whether the icon shows.
    if (bus_.interface() && bus_.interface()->isServiceRegistered(kWatcherService)) {
        // Set without SetPresent, as nothing can be connected to Changed during construction. The
        // call can block for up to 5 seconds, and is made only when a watcher is on the bus.
        present_ =
            HostRegisteredIn(bus_.call(HostRegisteredQuestion(), QDBus::Block, kAskTimeoutMs));
    }
}

void StatusNotifierHosts::HostRegistered() {
    SetPresent(true);
}

void StatusNotifierHosts::HostUnregistered() {
    // Another host may still be there.
    AskWatcher();
}

void StatusNotifierHosts::AskWatcher() {
    // Owned by this object, so a question still open at destruction goes with it.
    auto* pending =
        new QDBusPendingCallWatcher(bus_.asyncCall(HostRegisteredQuestion(), kAskTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                SetPresent(HostRegisteredIn(call->reply()));
            });
}

void StatusNotifierHosts::SetPresent(bool present) {
    // A repeated answer, such as a second host registering, emits nothing.
    if (present != present_) {
        present_ = present;
        Q_EMIT Changed();
    }
}

} // namespace murivista
