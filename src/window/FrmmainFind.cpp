/*
 * Searches the library for a picture by a typed string and shows the match in the tree. The search
 * works on folder and slot numbers, so its result is then translated into a tree position before
 * the node is selected and clicked.
 */
#include "engine/Program.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "window/Frmmain.h"
#include "window/core/PictureSearch.h"

#include <QCoreApplication>

namespace murivista {

void Frmmain::mnuFindImage_Click() {
    const Library& library = program_.library();
    const std::optional<TreeNode> selected = Tree->SelectedNode();
    // Folders and slots count from 1, so {1, 1} starts at the first picture of the first folder.
    const PictureSlot start =
        selected ? SearchStart(library, selected->key, selected->parentKey) : PictureSlot{1, 1};
    const std::optional<QString> answer = program_.prompter().InputBox(
        {QCoreApplication::translate("Frmmain",
                                     "Please type the string you would like to search for."),
         QCoreApplication::translate("Frmmain", "Find In Files"), QString()});
    // Trimming serves only to reject a blank answer; the search receives the text as typed.
    if (!answer || TrimSpaces(*answer).isEmpty()) {
        return;
    }
    SetStatus(QCoreApplication::translate("Frmmain", "Searching For File, Please Wait ..."));
    const std::optional<PictureSlot> match = FindNextPicture(library, start, *answer);
    // Position 0 stands for no node, so a match without a node in the tree is reported like a
    // failed search.
    const int node = match ? PictureNodeOf(match->folder, match->slot) : 0;
    if (node != 0) {
        Tree->SelectNode(node);
        ClickNode(node);
    } else {
        ShowMessage(program_.prompter(),
                    QCoreApplication::translate("Frmmain", "Search String Could Not Be Found"),
                    QCoreApplication::translate("Frmmain", "Finished"), MessageIcon::Information);
    }
    // Reached on both outcomes, to replace the "Searching" text.
    ShowCounts();
}

// The node of a live picture: the first node of its name under its
// folder's node, as a node click finds the first picture of a name.
int Frmmain::PictureNodeOf(qint16 folder, qint16 slot) const {
    const Library& library = program_.library();
    const QString folderKey = TrimSpaces(library.FolderAt(folder).Name);
    const QString name = TrimSpaces(library.FolderAt(folder).Pictures[slot].Name);
    // Tree positions run from 1 to NodeCount inclusive.
    for (int position = 1; position <= Tree->NodeCount(); ++position) {
        const std::optional<TreeNode> node = Tree->NodeAt(position);
        if (TrimSpaces(node->parentKey) == folderKey && TrimSpaces(node->key) == name) {
            return position;
        }
    }
    return 0;
}

} // namespace murivista
