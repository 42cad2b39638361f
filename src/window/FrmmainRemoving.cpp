/*
 * Removes pictures and folders from the library and renames folders. The Delete key leads through
 * DeletePressed to DeleteNode, which asks, deletes, writes the library and refreshes the pane and
 * tree. Removing all folders instead deletes the library file itself, then the thumbnails, and
 * rebuilds everything from a fresh read. Nothing is removed before the user has agreed, or the
 * settings have waived the question for a single item.
 */
#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "library/FolderNaming.h"
#include "library/ItemRemoval.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"

#include <QCoreApplication>
#include <QFile>

namespace murivista {

namespace {

TreeItem ItemOf(const TreeNode& node) {
    return {node.isFolder ? TreeItem::Kind::Folder : TreeItem::Kind::Picture, node.key,
            node.parentKey};
}

} // namespace

void Frmmain::Tree_KeyUp(int key) {
    if (key == Qt::Key_Delete && !program_.flags().Busy) {
        DeletePressed();
    }
}

void Frmmain::DeletePressed() {
    DeleteNode(Tree->SelectedNode());
}

void Frmmain::DeleteNode(const std::optional<TreeNode>& node) {
    // Without a node this is true, so no question is asked about nothing; the test below then
    // skips the deletion and only the toolbar is enabled.
    const bool confirmed =
        !node || !program_.settings().ConfirmDelete ||
        ShowMessage(
            program_.prompter(),
            QCoreApplication::translate("Frmmain", "Are you sure you want to delete this item ?"),
            QCoreApplication::translate("Frmmain", "Confirm"), MessageIcon::Question,
            MessageButtons::YesNo) == MessageAnswer::Yes;
    if (node && confirmed) {
        // The file is written only if something was deleted, but the pane and tree are refreshed
        // in both cases.
        if (DeleteItem(program_, ItemOf(*node))) {
            WriteLibrary();
        }
        ClearPane();
        RefreshTree();
        if (program_.library().CountFolders() == 0) {
            ReadLibrary();
        }
    }
    EnableToolbar(true);
}

void Frmmain::mnuRemoveFolders_Click() {
    Prompter& prompter = program_.prompter();
    if (ShowMessage(prompter,
                    QCoreApplication::translate(
                        "Frmmain", "Are you sure you want to remove all the folders, this action "
                                   "is permanent !! "),
                    QCoreApplication::translate("Frmmain", "Delete All Folders"),
                    MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    LongOperation removing(*this, program_.flags());
    const QString libraryFile = program_.HomeFile(files::Library);
    if (!IsOrdinaryFile(libraryFile)) {
        return;
    }
    SetStatus(QCoreApplication::translate("Frmmain", "Clearing Caches, Please Wait ..."));
    QFile file(libraryFile);
    // The thumbnails go only once the library that names them has gone.
    if (!file.remove()) {
        ShowMessage(prompter,
                    QCoreApplication::translate(
                        "Frmmain", "Murivista could not remove the library file \"%1\", so the "
                                   "folders and thumbnails have been kept: %2")
                        .arg(libraryFile, file.errorString()),
                    QCoreApplication::translate("Frmmain", "Error"), MessageIcon::Critical);
        return;
    }
    DeleteThumbnailFiles(program_.Home());
    // Must come before BuildTree, which lays the tree out from the library in memory and would
    // otherwise show the removed folders again.
    ReadLibrary();
    BuildTree();
}

void Frmmain::mnuRename_Click() {
    const std::optional<TreeNode> node = ContextNode();
    if (!node || !node->isFolder) {
        return;
    }
    const std::optional<QString> name = AskNewFolderName(program_, node->key);
    Library& library = program_.library();
    // The folder is looked up only after the name has been asked for, so the slot is current when
    // it is used. Zero covers both no name given and a folder no longer found.
    const qint16 folder = name ? library.FindFolder(TrimSpaces(node->key)) : 0;
    if (folder == 0) {
        return;
    }
    library.FolderAt(folder).Name = *name;
    WriteLibrary();
    RefreshTree();
    // RefreshTree leaves the toolbar off when the selected key is not a folder's, so it is enabled
    // here afterwards.
    EnableToolbar(true);
}

} // namespace murivista
