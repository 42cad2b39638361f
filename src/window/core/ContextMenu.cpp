/*
 * Decides once, in the constructor, which items a node's menu offers; Enabled only looks the
 * answers up, so a change of selection needs a new object.
 */
#include "window/core/ContextMenu.h"

#include "window/core/SelectionState.h"

namespace murivista {

ContextMenuState::ContextMenuState(TreeItem::Kind kind, const QString& selectedKey,
                                   bool pictureMissing) {
    // Any kind other than Folder falls under the rules for pictures.
    const bool folder = kind == TreeItem::Kind::Folder;
    const auto set = [this](ContextCommand command, bool on) {
        enabled_[static_cast<std::size_t>(command)] = on;
    };
    set(ContextCommand::Delete, true);
    set(ContextCommand::Rename, folder);
    set(ContextCommand::Properties, !folder && !pictureMissing);
    // The untrimmed key, as the menu has always looked at it.
    set(ContextCommand::PickFrame,
        !folder && selectedKey.right(3).toUpper() == QStringLiteral("AVI"));
    set(ContextCommand::SwitchTo, !folder);
}

} // namespace murivista
