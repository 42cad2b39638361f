/*
 * Fills the tree from the library and keeps the library in memory in step with its file. BuildTree
 * loads every image anew, while RefreshTree keeps the image list and only lays the nodes out
 * again, then returns to the node selected before. ReadLibrary first saves edits still pending in
 * the pane, then reads the file and notes whether all of it could be read; SaveForReadBack refuses
 * to write when it could not.
 */
#include "engine/Program.h"
#include "library/LibraryFile.h"
#include "platform/imaging/LoadPicture.h"
#include "render/ThumbnailCache.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/SharpTreeImages.h"
#include "window/core/TreeLayout.h"

#include <algorithm>

namespace murivista {

void Frmmain::BuildTree() {
    Library& library = program_.library();
    const HomeDirectory& home = program_.Home();
    ClearPane();
    const float step = ProgressStep(library);
    SetProgress(0);
    Tree->ClearNodes();
    ImageList1.Clear();
    ImageList1.Add(FixedPictureImage(home, FixedPicture::OpenFolder));
    ImageList1.Add(FixedPictureImage(home, FixedPicture::ClosedFolder));
    const QImage noThumbnail = FixedPictureImage(home, FixedPicture::NoThumbnail);

    const BuiltTree layout = LayOutBuiltTree(library, program_.settings().LoadThumbnails, home);
    float progress = 0;
    qsizetype nextImage = 0;
    // This loop only loads images and moves the progress bar. The nodes are added after it in one
    // go, because AddNodes fetches each node's icon at once and the image list must be complete by
    // then.
    for (qsizetype i = 0; i < layout.nodes.size(); ++i) {
        const TreeNodeEntry& node = layout.nodes[i];
        if (node.parent == 0) {
            if (i > 0) {
                DoEvents(); // after each folder
            }
            continue;
        }
        // Entries are handed out in the order of the nodes.
        while (ImageList1.Count() < node.image && nextImage < layout.images.size()) {
            const QString& file = layout.images[nextImage++];
            const QImage thumbnail = file.isEmpty() ? QImage() : LoadOwnPicture(file);
            // An entry is added even for an empty name or an unreadable file; leaving one out
            // would shift the images of all later nodes.
            ImageList1.Add(thumbnail.isNull() ? noThumbnail : thumbnail);
        }
        progress = std::min(progress + step, 100.0f);
        SetProgress(static_cast<int>(progress));
    }
    if (!layout.nodes.isEmpty()) {
        DoEvents();
    }
    Tree->AddNodes(layout.nodes);
    sharpImages_->Request(library);
    SaveLibraryUnlessPartial();
    ShowCounts();
    SetProgress(0);
    EnableToolbar(true);
}

void Frmmain::RefreshTree() {
    Library& library = program_.library();
    // Copied now, because ClickNode(1) below replaces the library's selected key.
    const QString remembered = library.SelectedKey();
    Tree->ClearNodes();
    Tree->AddNodes(LayOutRefreshedTree(library, program_.settings().LoadThumbnails));
    sharpImages_->Request(library);
    if (Tree->NodeCount() > 0) {
        Tree->SelectNode(1);
        ClickNode(1);
        Tree->setEnabled(true);
        Tree->setFocus();
    }
    for (int i = 1; i <= Tree->NodeCount(); ++i) {
        if (Tree->NodeAt(i)->key == remembered) {
            // The first node has just been selected and clicked, so it is not handled twice.
            if (i != 1) {
                Tree->SelectNode(i);
                ClickNode(i);
            }
            break;
        }
    }
    ShowCounts();
    EnableToolbar(library.FindFolder(library.SelectedKey().trimmed()) != 0);
}

void Frmmain::ReadLibrary(SavedLibrary saved) {
    SaveUnwrittenEdits(saved);
    libraryReadWhole_ = ReadBackSavedLibrary(program_, saved);
}

void Frmmain::SaveUnwrittenEdits(SavedLibrary& saved) {
    if (Picture1->HasUnsavedEdits()) {
        // The caller's `saved` is replaced only when edits were pending, so that ReadLibrary reads
        // back with the result of the newest save.
        saved = SaveForReadBack();
    }
    Picture1->ForgetUnsavedEdits();
}

SavedLibrary Frmmain::SaveForReadBack() {
    // Writing back what a damaged file let us read would shrink the user's
    // library behind their back.
    if (!libraryReadWhole_) {
        return {};
    }
    const SavedLibrary saved = SaveLibraryForReadBack(program_);
    if (saved.ok) {
        Picture1->ForgetUnsavedEdits();
    }
    return saved;
}

void Frmmain::SelectAfterRebuild() {
    if (Tree->NodeCount() == 0) {
        return;
    }
    const int selected = Tree->FindNode(program_.library().SelectedKey());
    // Falls back to the first node when the key is no longer in the tree. SelectNode raises no
    // NodeClicked, so the pane is not filled by this.
    Tree->SelectNode(selected != 0 ? selected : 1);
}

void Frmmain::ClearPane() {
    // Otherwise resizing the view could load the old picture into the cleared pane.
    largePicture_.reset();
    Picture1->Clear();
}

} // namespace murivista
