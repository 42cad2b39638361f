#pragma once

#include "platform/CommandEntry.h"
#include "window/core/ContextMenu.h"

#include <QObject>
#include <QPoint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace murivista {

// The form that is never shown and only hosts the tree's context menu,
// "New Menu", with its items under their designer names.
class RightClick final : public QObject {
    Q_OBJECT
public:
    // How the menu is shown and answered: the item chosen, or null when the
    // menu closed without one. Tests answer in place of the user.
    using PopUpMenu = std::function<QAction*(QMenu& menu, const QPoint& screenPosition)>;

    // The menu's items in their order, each with its handler.
    RightClick(std::vector<CommandEntry<ContextCommand>> items, QObject* parent = nullptr);
    ~RightClick() override;

    // Runs the handler of the command's item.
    void Run(ContextCommand command) const;

    // Enables the items for `state`, shows the menu at `screenPosition` and
    // gives the command chosen; the command is not run here.
    std::optional<ContextCommand> PopUp(const QPoint& screenPosition,
                                        const ContextMenuState& state);
    void SetPopUpMenu(PopUpMenu popUp) { popUp_ = std::move(popUp); }

private:
    std::unique_ptr<QMenu> menu_;
    const std::vector<CommandEntry<ContextCommand>> entries_;
    std::map<QAction*, const CommandEntry<ContextCommand>*> commands_;
    PopUpMenu popUp_;
};

} // namespace murivista
