/*
 * Builds a context menu from a list of command entries and reports which command was chosen. The
 * constructor ties each menu action to its entry; PopUp enables the actions, shows the menu and
 * maps the chosen action back to a command. Running that command is a separate step, through Run.
 */
#include "window/RightClick.h"

#include "platform/widgets/CommandItems.h"

#include <QAction>
#include <QMenu>

namespace murivista {

RightClick::RightClick(std::vector<CommandEntry<ContextCommand>> items, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>(QStringLiteral("New Menu"))),
      entries_(std::move(items)),
      popUp_([](QMenu& menu, const QPoint& position) { return menu.exec(position); }) {
    Q_ASSERT(CarriesEveryCommand(entries_));
    setObjectName(QStringLiteral("RightClick"));
    menu_->setObjectName(QStringLiteral("New Menu"));
    for (const CommandEntry<ContextCommand>& entry : entries_) {
        QAction* item = AddCommandItem(*menu_, entry);
        if (entry.command) {
            // The map points into entries_, which is const and so never moves its elements.
            // Entries without a command stay out, which lets PopUp dereference the command
            // unchecked.
            commands_[item] = &entry;
        }
    }
}

RightClick::~RightClick() = default;

void RightClick::Run(ContextCommand command) const {
    if (const CommandEntry<ContextCommand>* entry = EntryOf(entries_, command);
        entry && entry->handler) {
        entry->handler();
    }
}

std::optional<ContextCommand> RightClick::PopUp(const QPoint& screenPosition,
                                                const ContextMenuState& state) {
    // An item without a handler has no behaviour yet and stays disabled.
    for (const auto& [item, entry] : commands_) {
        item->setEnabled(state.Enabled(*entry->command) && static_cast<bool>(entry->handler));
    }
    QAction* chosen = popUp_(*menu_, screenPosition);
    const auto found = commands_.find(chosen);
    // A menu closed without a choice gives null, which is not in the map. The enabled test matters
    // for a replaced popUp_, which could answer with a disabled item.
    if (found == commands_.end() || !found->first->isEnabled()) {
        return std::nullopt;
    }
    return found->second->command;
}

} // namespace murivista
