#pragma once

#include "platform/CommandEntry.h"

#include <QVariant>
#include <functional>

class QAction;
class QWidget;

namespace murivista {

// Adds the item of an entry to `owner`, a menu or a toolbar, under the
// entry's name: a separator, or an action with its caption (as its tool tip
// too), shortcut and icon. The command's number is the action's data.
QAction* AddCommandItem(QWidget& owner, const QString& name, const QString& caption,
                        const QString& shortcut, const QString& icon, const QVariant& command);

// Choosing `item` calls `chosen`; while assistive technology is active, from
// the event loop right after, so that its press is answered first.
void ConnectChosen(QAction& item, const std::function<void()>& chosen);

// As above; choosing the item calls `chosen`, when given.
template <typename Id>
QAction* AddCommandItem(QWidget& owner, const CommandEntry<Id>& entry,
                        const std::function<void()>& chosen = {}) {
    QAction* item =
        AddCommandItem(owner, entry.name, entry.caption, entry.shortcut, entry.icon,
                       entry.command ? QVariant(static_cast<int>(*entry.command)) : QVariant());
    if (chosen) {
        ConnectChosen(*item, chosen);
    }
    return item;
}

} // namespace murivista
