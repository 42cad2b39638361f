/*
 * Receiving ends for the agent's D-Bus traffic, which let a test read what was sent. Each slot
 * appends what arrives to a public list, in order of arrival, and nothing here empties the lists.
 */
#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace murivista::test {

// Receives the agent's signals on a client connection.
class SignalRecorder final : public QObject {
    Q_OBJECT
public:
    QStringList changedPaths;
    QList<QVariantMap> changedProperties;

public Q_SLOTS:
    void WallpaperChanged(const QString& path) { changedPaths.append(path); }
    void PropertiesChanged(const QString&, const QVariantMap& values, const QStringList&) {
        changedProperties.append(values);
    }
};

// A notification server's side of org.freedesktop.Notifications.
class FakeNotificationServer final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Notice> notices;

public Q_SLOTS:
    // The id to replace is ignored, so a replacing notice is appended as one more. The ids
    // returned count from 1, as 0 is no valid notification id.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        notices.append({summary, body, hints});
        return uint(notices.size());
    }
};

} // namespace murivista::test
