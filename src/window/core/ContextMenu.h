#pragma once

#include "library/ItemRemoval.h"

#include <QString>
#include <array>
#include <cstddef>

namespace murivista {

// The commands of the tree's context menu.
enum class ContextCommand { Delete, Rename, Properties, PickFrame, SwitchTo, Count };

// Which items the menu enables for a node: Delete always; Rename for a
// folder; for a picture Switch To, Properties unless its file was found
// missing at its last click, and Pick Frame for a name ending in AVI.
class ContextMenuState {
public:
    ContextMenuState(TreeItem::Kind kind, const QString& selectedKey, bool pictureMissing);
    bool Enabled(ContextCommand command) const {
        return enabled_[static_cast<std::size_t>(command)];
    }

private:
    std::array<bool, static_cast<std::size_t>(ContextCommand::Count)> enabled_{};
};

} // namespace murivista
