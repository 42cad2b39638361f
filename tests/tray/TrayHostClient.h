#pragma once

#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace murivista::test {

// One entry of a menu exported over com.canonical.dbusmenu.
struct MenuEntry {
    int id = 0;
    QVariantMap properties;
    QList<MenuEntry> children;

    QString Label() const { return properties.value(QStringLiteral("label")).toString(); }
    bool IsSeparator() const {
        return properties.value(QStringLiteral("type")).toString() == QLatin1String("separator");
    }
    // dbusmenu leaves out properties at their default, which is true here.
    bool Enabled() const { return properties.value(QStringLiteral("enabled"), true).toBool(); }
    bool Visible() const { return properties.value(QStringLiteral("visible"), true).toBool(); }
};

// What a tray host asks of an item, over the session bus. Every call lets
// the program's events run while it waits, as the item answers from this
// thread.
class TrayHostClient {
public:
    // `item` as the watcher has it: "service" or "service/path".
    explicit TrayHostClient(const QString& item);

    QVariantMap ItemProperties();
    // The tip's title out of the ToolTip property.
    QString ToolTipTitle();
    QDBusMessage Activate();
    QDBusMessage MenuAboutToShow();
    MenuEntry MenuLayout();
    QDBusMessage ClickMenuEntry(int id);

private:
    QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments);
    QString MenuPath();

    QString service_;
    QString itemPath_;
};

} // namespace murivista::test
