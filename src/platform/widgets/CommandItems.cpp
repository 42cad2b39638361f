#include "platform/widgets/CommandItems.h"

#include <QAction>
#include <QIcon>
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
    QObject::connect(&item, &QAction::triggered, &item, [chosen] { chosen(); });
}

} // namespace murivista
