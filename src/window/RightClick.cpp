/*
 * Builds the context menu from the table of entries and ties its items to commands and handlers.
 * Connect sets a command's handler; PopUp enables the items, shows the menu and returns the
 * command chosen, and Run is a separate call. The maps point at actions that the menu owns.
 */
#include "window/RightClick.h"

#include <QAction>
#include <QMenu>

namespace murivista {

namespace {

std::size_t Slot(ContextCommand command) {
    return static_cast<std::size_t>(command);
}

} // namespace

RightClick::RightClick(QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>(QStringLiteral("New Menu"))),
      popUp_([](QMenu& menu, const QPoint& position) { return menu.exec(position); }) {
    setObjectName(QStringLiteral("RightClick"));
    menu_->setObjectName(QStringLiteral("New Menu"));
    for (const ContextMenuEntry& entry : ContextMenuEntries()) {
        // An entry without a command is a separator; it is not put in items_, so Item does not
        // find it.
        if (!entry.command) {
            menu_->addSeparator()->setObjectName(entry.name);
            continue;
        }
        QAction* item = menu_->addAction(entry.caption);
        item->setObjectName(entry.name);
        items_[entry.name] = item;
        commands_[item] = *entry.command;
    }
}

// Defined here, where QMenu is a complete type, as the unique_ptr needs to delete it.
RightClick::~RightClick() = default;

void RightClick::Connect(ContextCommand command, std::function<void()> handler) {
    handlers_[Slot(command)] = std::move(handler);
}

bool RightClick::Has(ContextCommand command) const {
    return static_cast<bool>(handlers_[Slot(command)]);
}

void RightClick::Run(ContextCommand command) const {
    if (Has(command)) {
        handlers_[Slot(command)]();
    }
}

std::optional<ContextCommand> RightClick::PopUp(const QPoint& screenPosition,
                                                const ContextMenuState& state) {
    for (const auto& [item, command] : commands_) {
        item->setEnabled(state.Enabled(command) && Has(command));
    }
    QAction* chosen = popUp_(*menu_, screenPosition);
    const auto found = commands_.find(chosen);
    // A menu closed without a choice gives null, which is not in the map; a disabled item counts
    // as no choice too.
    if (found == commands_.end() || !found->first->isEnabled()) {
        return std::nullopt;
    }
    return found->second;
}

QAction* RightClick::Item(const QString& name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second;
}

} // namespace murivista
