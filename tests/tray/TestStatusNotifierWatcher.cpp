/*
 * Plays the tray watcher on the session bus for the tests. Items register over D-Bus on the
 * watcher's own thread, while the tests read the list from theirs, so a mutex guards it. An item
 * leaves again when the bus name that owns it goes. Setting up and taking down both run inside
 * that thread, with the caller blocked until they are done.
 */
#include "tray/TestStatusNotifierWatcher.h"

#include <QDBusMessage>
#include <QMetaObject>
#include <QUuid>

namespace murivista::test {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

QStringList WatcherObject::RegisteredStatusNotifierItems() const {
    const QMutexLocker lock(&mutex_);
    return items_;
}

void WatcherObject::FollowItems(const QDBusConnection& bus) {
    // Has to exist before the object is exported, because RegisterStatusNotifierItem uses it
    // unchecked.
    owners_ =
        new QDBusServiceWatcher(QString(), bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(owners_, &QDBusServiceWatcher::serviceUnregistered, this, &WatcherObject::ItemGone);
}

void WatcherObject::ItemGone(const QString& service) {
    QStringList gone;
    {
        const QMutexLocker lock(&mutex_);
        for (const QString& item : std::as_const(items_)) {
            // The slash keeps similar names apart: ":1.5" takes ":1.5/Item" with it but not
            // ":1.50/Item".
            if (item == service || item.startsWith(service + QLatin1Char('/'))) {
                gone.append(item);
            }
        }
        for (const QString& item : gone) {
            items_.removeAll(item);
        }
    }
    // Emitted after the lock is released, since a directly connected slot that reads the list
    // would otherwise deadlock on the non-recursive mutex.
    for (const QString& item : gone) {
        Q_EMIT StatusNotifierItemUnregistered(item);
    }
}

void WatcherObject::RegisterStatusNotifierItem(const QString& service) {
    // An object path stands for that path at the caller.
    const bool path = service.startsWith(QLatin1Char('/'));
    // Caller ":1.7" sending "/Item" gives owner ":1.7" and item ":1.7/Item"; a plain bus name is
    // both. message() is valid only during a D-Bus call.
    const QString owner = path ? message().service() : service;
    const QString item = path ? owner + service : service;
    owners_->addWatchedService(owner);
    {
        const QMutexLocker lock(&mutex_);
        items_.append(item);
    }
    Q_EMIT StatusNotifierItemRegistered(item);
}

// Nothing to record: a host is reported as registered from the outset.
void WatcherObject::RegisterStatusNotifierHost(const QString&) {}

TestStatusNotifierWatcher::TestStatusNotifierWatcher()
    : connectionName_(QStringLiteral("watcher-") + QUuid::createUuid().toString(QUuid::Id128)),
      object_(std::make_unique<WatcherObject>()) {
    // The thread must run first, or the blocking call below would wait forever.
    thread_.start();
    object_->moveToThread(&thread_);
    // Registered from its own thread, where the bus makes its helpers.
    QMetaObject::invokeMethod(
        object_.get(),
        [this] {
            QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
            object_->FollowItems(bus);
            registered_ = bus.registerObject(
                              QStringLiteral("/StatusNotifierWatcher"), object_.get(),
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                  QDBusConnection::ExportAllProperties) &&
                          bus.registerService(kWatcherService);
        },
        Qt::BlockingQueuedConnection);
}

TestStatusNotifierWatcher::~TestStatusNotifierWatcher() {
    // Released here because the object and its child watcher must be deleted in the thread they
    // live in.
    WatcherObject* object = object_.release();
    QMetaObject::invokeMethod(
        object,
        [this, object] {
            QDBusConnection bus(connectionName_);
            bus.unregisterService(kWatcherService);
            bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
            QDBusConnection::disconnectFromBus(connectionName_);
            delete object;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    // Destroying a QThread that still runs would abort the program.
    thread_.wait();
}

} // namespace murivista::test
