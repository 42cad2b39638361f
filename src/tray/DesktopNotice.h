#pragma once

#include <QDBusConnection>
#include <QString>

namespace murivista {

// The desktop id that notifications and the D-Bus name are known by.
inline const QString kApplicationId = QStringLiteral(MURIVISTA_APP_ID);

// Tells the user `text` under `title` without waiting for anything: as a
// desktop notification when a notification server is on `bus`, otherwise in
// a message box that blocks nothing and closes itself when dismissed.
void ShowNoticeWithoutWaiting(const QDBusConnection& bus, const QString& title,
                              const QString& text);

} // namespace murivista
