#pragma once

#include "window/core/Command.h"

#include <QString>
#include <optional>
#include <vector>

namespace murivista {

// The library window's menus, their items and the toolbar's buttons, in
// their order. A separator has no command.
struct MenuEntry {
    QString name;
    QString caption;
};

struct MenuItemEntry {
    QString menu; // MenuEntry::name
    QString name;
    QString caption;
    QString shortcut; // portable text of a QKeySequence; empty for none
    std::optional<Command> command;
};

struct ToolbarButtonEntry {
    QString key;
    QString toolTip;
    QString icon; // icon theme name
    std::optional<Command> command;
};

const std::vector<MenuEntry>& Menus();
const std::vector<MenuItemEntry>& MenuItems();
const std::vector<ToolbarButtonEntry>& ToolbarButtons();

// The command of the first button whose key equals `key` exactly.
std::optional<Command> CommandOfToolbarKey(const QString& key);

} // namespace murivista
