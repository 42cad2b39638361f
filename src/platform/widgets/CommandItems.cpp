#include "platform/widgets/CommandItems.h"

#include <QAccessible>
#include <QAction>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace murivista {

QAction* AddCommandItem(QWidget& owner, const QString& name, const QString& caption,
                        const QString& shortcut, const QString& icon, const QVariant& command) {
    auto* item = new QAction(&owner);
    item->setObjectName(name);
    if (caption == QLatin1String("-")) {
        item->setSeparator(true);
    } else {
        item->setText(caption);
        item->setData(command);
        if (!shortcut.isEmpty()) {
            item->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
        }
        if (!icon.isEmpty()) {
            item->setIcon(QIcon::fromTheme(icon));
        }
    }
    owner.addAction(item);
    return item;
}

void ConnectChosen(QAction& item, const std::function<void()>& chosen) {
    QObject::connect(&item, &QAction::triggered, &item, [&item, chosen] {
        if (!QAccessible::isActive()) {
            chosen();
            return;
        }
        // An assistive technology's press is answered only once the item's
        // command returns: a long operation or a dialog would keep a screen
        // reader waiting for its answer all along. So the command runs
        // after the press, if the item still takes it then.
        QTimer::singleShot(0, &item, [&item, chosen] {
            if (item.isEnabled()) {
                chosen();
            }
        });
    });
}

} // namespace murivista
