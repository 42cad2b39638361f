#pragma once

#include "window/core/ContextMenu.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <map>
#include <optional>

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

    explicit RightClick(QObject* parent = nullptr);
    ~RightClick() override;

    // An item without a command has no behaviour yet and stays disabled.
    void Connect(ContextCommand command, std::function<void()> handler);
    bool Has(ContextCommand command) const;
    void Run(ContextCommand command) const;

    // Enables the items for `state`, shows the menu at `screenPosition` and
    // gives the command chosen; the command is not run here.
    std::optional<ContextCommand> PopUp(const QPoint& screenPosition,
                                        const ContextMenuState& state);
    void SetPopUpMenu(PopUpMenu popUp) { popUp_ = std::move(popUp); }

    QMenu& Menu() { return *menu_; }
    QAction* Item(const QString& name) const;

private:
    std::unique_ptr<QMenu> menu_;
    std::map<QString, QAction*> items_;
    std::map<QAction*, ContextCommand> commands_;
    std::array<std::function<void()>, ContextCommandCount> handlers_;
    PopUpMenu popUp_;
};

} // namespace murivista
