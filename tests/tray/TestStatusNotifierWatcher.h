#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <memory>

namespace murivista::test {

// The watcher's side of the StatusNotifierItem protocol, with a host
// registered, as KDE's and GNOME's tray hosts run it.
class WatcherObject final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
public:
    QStringList RegisteredStatusNotifierItems() const;
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    // Items leave the list when their bus name goes, as real watchers have it.
    void FollowItems(const QDBusConnection& bus);

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    void ItemGone(const QString& service);

    mutable QMutex mutex_;
    QStringList items_;
    QDBusServiceWatcher* owners_ = nullptr;
};

// org.kde.StatusNotifierWatcher on the session bus while it lives. It answers
// from a thread of its own, because Qt asks it blocking questions from the
// program's thread.
class TestStatusNotifierWatcher {
public:
    TestStatusNotifierWatcher();
    ~TestStatusNotifierWatcher();
    TestStatusNotifierWatcher(const TestStatusNotifierWatcher&) = delete;
    TestStatusNotifierWatcher& operator=(const TestStatusNotifierWatcher&) = delete;

    bool Registered() const { return registered_; }
    // The bus names of the items registered, as "service" or "service/path".
    QStringList Items() const { return object_->RegisteredStatusNotifierItems(); }

private:
    QString connectionName_;
    QThread thread_;
    std::unique_ptr<WatcherObject> object_;
    bool registered_ = false;
};

} // namespace murivista::test
