#include "engine/Program.h"
#include "platform/FileSystem.h"
#include "platform/TickTimer.h"
#include "tray/TaskBar.h"
#include "window/Frmmain.h"
#include "window/RightClick.h"

#include <QCoreApplication>

#include <QTimer>

namespace murivista {

// The items of the tree's context menu, each with its handler.
std::vector<CommandEntry<ContextCommand>> Frmmain::ContextRows() {
    using C = ContextCommand;
    const auto item = [](ContextCommand command, const char* name, const char* caption,
                         std::function<void()> handler) {
        return CommandEntry<ContextCommand>{command, QString::fromLatin1(name),
                                            QCoreApplication::translate("Frmmain", caption),
                                            std::move(handler)};
    };
    return {
        item(C::Delete, "mnuDelete", QT_TRANSLATE_NOOP("Frmmain", "&Delete"),
             [this] { DeleteNode(ContextNode()); }),
        item(C::Rename, "mnuRename", QT_TRANSLATE_NOOP("Frmmain", "&Rename"),
             Handler(&Frmmain::mnuRename_Click)),
        item(C::Properties, "mnuProperties", QT_TRANSLATE_NOOP("Frmmain", "&Properties"),
             Handler(&Frmmain::mnuProperties_Click)),
        item(C::PickFrame, "mnuPickFrame", QT_TRANSLATE_NOOP("Frmmain", "P&ick Frame"),
             Handler(&Frmmain::mnuPickFrame_Click)),
        Separator<ContextCommand>("mnuNone1"),
        item(C::SwitchTo, "mnuSwitchTo", QT_TRANSLATE_NOOP("Frmmain", "&Switch To"),
             Handler(&Frmmain::mnuSwitchTo_Click)),
    };
}

void Frmmain::Tree_MouseUp(const QPoint& viewportPosition, const QPoint& screenPosition) {
    const std::optional<TreeNode> node = Tree->NodeAtPoint(viewportPosition);
    if (!node) {
        return;
    }
    // The menu is for the node under the pointer: chosen first, as a click
    // chooses it.
    const std::optional<TreeNode> selected = Tree->SelectedNode();
    if (!selected || selected->position != node->position) {
        Tree->SelectNode(node->position);
        Tree_NodeClick(node->position);
    }
    PopUpContextMenu(*node, screenPosition);
}

void Frmmain::Tree_MenuKey() {
    if (const std::optional<TreeNode> node = Tree->SelectedNode()) {
        PopUpContextMenu(*node, Tree->NodeScreenRect(node->position).center());
    }
}

void Frmmain::PopUpContextMenu(const TreeNode& node, const QPoint& screenPosition) {
    if (program_.library().FolderCount() == 0) {
        return;
    }
    program_.library().SetSelectedKey(node.key);
    contextNode_ = node;
    const std::optional<ContextCommand> chosen =
        RightClick_->PopUp(screenPosition, ContextMenuState(node.isFolder ? TreeItem::Kind::Folder
                                                                          : TreeItem::Kind::Picture,
                                                            node.key, PictureMissing));
    if (chosen) {
        // Run from the event loop once the menu and the tree's handler have
        // returned, so that whatever the command closes or ends, nothing of
        // theirs is still on the way.
        QTimer::singleShot(0, this, [this, command = *chosen] {
            if (!program_.flags().Busy) {
                RightClick_->Run(command);
            }
        });
    }
}

std::optional<TreeNode> Frmmain::ContextNode() const {
    return contextNode_;
}

void Frmmain::mnuSwitchTo_Click() {
    if (contextNode_ && !contextNode_->isFolder) {
        SwitchTo(*contextNode_);
    }
}

void Frmmain::SwitchTo(const TreeNode& node) {
    Library& library = program_.library();
    const qint16 folder = library.FindFolder(library.FolderOfPicture(node.key));
    const qint16 slot = folder == 0 ? 0 : library.FindPicture(node.key, folder);
    if (slot == 0) {
        return;
    }
    // A missing file would end the program in the middle of the change.
    if (!IsStoredFile(library.FolderAt(folder).Pictures[slot].Path)) {
        ShowMissingPicture();
        return;
    }
    Positions& positions = program_.positions();
    positions.NextFolder = folder;
    positions.NextPicture = slot;
    agent_.mnuChangeTo_Click();
    if (agent_.Ended()) {
        return; // the program ends, and the window with it, once this returns
    }
    program_.timer().SetInterval(0);
}

} // namespace murivista
