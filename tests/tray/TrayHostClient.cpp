/*
 * Plays the tray host for one item and asks it questions over the session bus. The item lives in
 * the same thread as the tests, so Call sends without blocking and runs events until the answer is
 * there. The item and menu methods build on Call; the menu ones first read the menu's path from
 * the item's properties, which costs a round trip of its own. Failures come back as error messages
 * or empty values.
 */
#include "tray/TrayHostClient.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTest>

namespace murivista::test {

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
constexpr int kCallTimeoutMs = 10000;

// Reads id, properties and children in the order they have on the wire. A child arrives as a
// variant around the same structure, so it is unwrapped and read by recursion.
MenuEntry ReadEntry(const QDBusArgument& argument) {
    MenuEntry entry;
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        entry.children.append(ReadEntry(child.variant().value<QDBusArgument>()));
    }
    argument.endArray();
    argument.endStructure();
    return entry;
}

} // namespace

TrayHostClient::TrayHostClient(const QString& item) {
    // ":1.5/Item" splits into ":1.5" and "/Item", the slash staying with the path; ":1.5" alone
    // gets the protocol's usual path.
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    service_ = slash < 0 ? item : item.left(slash);
    itemPath_ = slash < 0 ? QStringLiteral("/StatusNotifierItem") : item.mid(slash);
}

QDBusMessage TrayHostClient::Call(const QString& path, const QString& interface,
                                  const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path, interface, method);
    call.setArguments(arguments);
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, kCallTimeoutMs);
    // Waits 11000 ms against the call's 10000, so that D-Bus's own timeout error normally arrives
    // first and is returned as the reply.
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kCallTimeoutMs + 1000)) {
        return QDBusMessage::createError(QStringLiteral("org.murivista.Test.Timeout"),
                                         QStringLiteral("no answer"));
    }
    return pending.reply();
}

QVariantMap TrayHostClient::ItemProperties() {
    const QDBusMessage reply = Call(itemPath_, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("GetAll"), {kItemInterface});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return {};
    }
    QVariantMap properties;
    reply.arguments().constFirst().value<QDBusArgument>() >> properties;
    return properties;
}

// The fields can be read only in sequence, so the pixmaps are read and thrown away to reach the
// title. The text after it is left unread.
QString TrayHostClient::ToolTipTitle() {
    // (icon name, icon pixmaps a(iiay), title, text)
    const QDBusArgument tip =
        ItemProperties().value(QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString iconName;
    QString title;
    tip.beginStructure();
    tip >> iconName;
    tip.beginArray();
    while (!tip.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        tip.beginStructure();
        tip >> width >> height >> bytes;
        tip.endStructure();
    }
    tip.endArray();
    tip >> title;
    return title;
}

QDBusMessage TrayHostClient::Activate() {
    // The two numbers are the screen position of the click.
    return Call(itemPath_, kItemInterface, QStringLiteral("Activate"), {0, 0});
}

QString TrayHostClient::MenuPath() {
    return ItemProperties().value(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
}

QDBusMessage TrayHostClient::MenuAboutToShow() {
    // 0 is the id of the menu's root.
    return Call(MenuPath(), kMenuInterface, QStringLiteral("AboutToShow"), {0});
}

MenuEntry TrayHostClient::MenuLayout() {
    // From the root, -1 asks for the full depth and the empty list for all properties. The answer
    // is a revision number and the layout, hence two arguments.
    const QDBusMessage reply =
        Call(MenuPath(), kMenuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        return {};
    }
    return ReadEntry(reply.arguments().at(1).value<QDBusArgument>());
}

QDBusMessage TrayHostClient::ClickMenuEntry(int id) {
    // The data must travel as a variant, so 0 is wrapped in QDBusVariant; 0u gives the timestamp
    // its unsigned type.
    return Call(MenuPath(), kMenuInterface, QStringLiteral("Event"),
                {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
}

} // namespace murivista::test
