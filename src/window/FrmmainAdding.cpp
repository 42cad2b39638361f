/*
 * Brings new content into the library from the window: dropped files and folders, single picture
 * files and new empty folders. A drop travels from TreeEvents through a zero-delay timer to
 * Tree_OLEDragDrop, which hands the work to AddDroppedPaths; DropSite is the face of the window
 * that this import sees. ImageListFiller puts thumbnails into the tree's image list for both drops
 * and single files. Changes are written through WriteLibrary, and the tree is then refreshed.
 */
#include "engine/Program.h"
#include "library/FolderNaming.h"
#include "library/PictureAdding.h"
#include "library/ThumbnailDrafts.h"
#include "library/ThumbnailPaths.h"
#include "platform/Volumes.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"
#include "render/ThumbnailCache.h"
#include "render/ThumbnailDraftMaking.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/TreeEvents.h"
#include "window/core/TreeLayout.h"

#include <QTimer>

namespace murivista {

namespace {

// The tree's image list as adding pictures fills it: a thumbnail that
// cannot be read shows NIF.DAT.
class ImageListFiller final : public ThumbnailImageList {
public:
    ImageListFiller(TreeImageList& list, const HomeDirectory& home) : list_(list), home_(home) {}

    qint16 Append(const QString& thumbnailPath) override {
        // An unreadable thumbnail still takes an entry of its own, so the caller gets an index
        // either way and a damaged file does not stop the import.
        const QImage thumbnail = LoadOwnPicture(thumbnailPath);
        return list_.Add(thumbnail.isNull() ? FixedPictureImage(home_, FixedPicture::NoThumbnail)
                                            : thumbnail);
    }
    qint16 Count() const override { return list_.Count(); }

private:
    TreeImageList& list_;
    const HomeDirectory& home_;
};

} // namespace

// What a drop needs of the window.
class Frmmain::DropSite final : public DropHost {
public:
    // Holds references into the window, so a DropSite must not outlive it; Tree_OLEDragDrop keeps
    // one on the stack for a single import.
    explicit DropSite(Frmmain& window)
        : window_(window), images_(window.ImageList1, window.program_.Home()) {}

    void DisableAllMenus() override { window_.DisableAllMenus(); }
    void EnableAllMenus() override { window_.EnableAllMenus(); }
    void EnableToolbar(bool folderSelected) override { window_.EnableToolbar(folderSelected); }
    bool SelectionNamesFolder() const override { return window_.SelectionNamesFolder(); }
    void ShowCounts() override { window_.ShowCounts(); }
    void SetProgress(int percent) override { window_.SetProgress(percent); }
    void SetCancelShown(bool shown) override { window_.SetCancelShown(shown); }
    void DoEvents() override { window_.DoEvents(); }
    ThumbnailImageList& ImageList() override { return images_; }
    // A null image empties the thumbnail box.
    void ClearThumbnailView() override { window_.Picture1->Picture2().SetPicture(QImage()); }
    void WriteLibrary() override { window_.WriteLibrary(); }
    const Volumes& MountedVolumes() const override { return volumes_; }
    void RefreshTree() override { window_.RefreshTree(); }
    void SetStatus(const QString& text) override { window_.SetStatus(text); }
    std::optional<TreeItem> SelectedItem() const override {
        // Copies the node's keys, so the item stays usable after the tree is rebuilt.
        const std::optional<TreeNode> node = window_.Tree->SelectedNode();
        if (!node) {
            return std::nullopt;
        }
        return TreeItem{node->isFolder ? TreeItem::Kind::Folder : TreeItem::Kind::Picture,
                        node->key, node->parentKey};
    }

private:
    Frmmain& window_;
    ImageListFiller images_;
    SystemVolumes volumes_;
};

void Frmmain::ConnectTreeEvents() {
    // Both conditions are needed: menusEnabled_ can be off through DisableAllMenus while Busy is
    // not looked at there.
    const auto idle = [this] { return !program_.flags().Busy && menusEnabled_; };
    new TreeEvents(*Tree, {idle,
                           [this](std::vector<DroppedPath> paths) {
                               // After the drop has been answered, so the file
                               // manager is not kept waiting for the import.
                               QTimer::singleShot(0, this, [this, paths = std::move(paths)] {
                                   // The paths are moved into the closure because the drop's own
                                   // data is gone by then. With the window as context object, the
                                   // call is dropped if the window is destroyed first.
                                   Tree_OLEDragDrop(paths);
                               });
                           },
                           [this] { Tree_KeyUp(Qt::Key_Delete); },
                           [this](const QPoint& inViewport, const QPoint& onScreen) {
                               Tree_MouseUp(inViewport, onScreen);
                           },
                           [this] { Tree_MenuKey(); }});
}

void Frmmain::Tree_OLEDragDrop(const std::vector<DroppedPath>& paths) {
    // Asked again although the tree events have their own idle test: between the drop and this
    // delayed call, other work may have started.
    if (program_.flags().Busy) {
        return;
    }
    DropSite site(*this);
    // Thumbnails are prepared by a pool of workers, and the callback lets the window handle events
    // meanwhile. Both locals must last until AddDroppedPaths returns.
    PooledThumbnailDrafts drafts(ThumbnailDirectory(program_.Home()), DraftWorkers(),
                                 [this] { DoEvents(); });
    AddDroppedPaths(program_, site, drafts, paths);
}

// One picture file, its thumbnail made on the spot; true when it was added.
bool Frmmain::AddPictureFile(const QString& path, const QString& folderName) {
    ImageListFiller images(ImageList1, program_.Home());
    // A single file needs no pool, so its thumbnail is made inline and no event callback is
    // passed.
    InlineThumbnailDrafts drafts(ThumbnailDirectory(program_.Home()));
    return AddPicture(program_, path, folderName, {drafts, images});
}

void Frmmain::mnuCreateFolder_Click() {
    Library& library = program_.library();
    const std::optional<QString> name = NewFolderName(library);
    // AddFolder is reached only with a name, so `added` also guarantees that dereferencing `name`
    // below is valid.
    const bool added = name && AddFolder(program_, *name);
    if (added) {
        WriteLibrary();
    }
    RefreshTree();
    if (added) {
        // Looked up after RefreshTree, because a new folder can shift the positions of the nodes.
        const int position = FolderNodeIndex(library, library.FindFolder(*name));
        ClickNode(position);
        Tree->SelectNode(position);
        Tree->setFocus();
    }
    // Runs whether or not a folder was added, with the states for a selected folder.
    EnableToolbar(true);
}

} // namespace murivista
