/*
 * Turns a chosen tree node into what the details pane shows. A click passes the busy check into
 * HandleNodeClick, which moves the library's selected key and resolves the node to a folder and
 * slot, then either clears the pane or shows the picture. A picture's thumbnail comes first; the
 * large view follows under a LongOperation if the file exists and the settings ask for it.
 * LoadLargePicture also records what it showed and at what view size, and RefitLargeView later
 * works from that record when the view has been resized.
 */
#include "engine/Program.h"
#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/PictureLoading.h"
#include "platform/widgets/ImagingView.h"
#include "render/ThumbnailCache.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/core/DetailsText.h"

#include <QCoreApplication>
#include <QEvent>

namespace murivista {

void Frmmain::Tree_NodeClick(int position) {
    // The tree is disabled while a long operation runs; a click that was
    // queued before still arrives.
    if (!program_.flags().Busy) {
        HandleNodeClick(position);
    }
}

// Handles a node even when its key is already the library's selected key, which HandleNodeClick
// otherwise ignores; RefreshTree depends on this after it has filled the tree anew. The former
// value of ForcedClick is put back rather than false, so a call made inside another forced one
// leaves the outer one forced.
void Frmmain::ClickNode(int position) {
    const bool forced = ForcedClick;
    ForcedClick = true;
    HandleNodeClick(position);
    ForcedClick = forced;
}

void Frmmain::HandleNodeClick(int position) {
    const std::optional<TreeNode> node = Tree->NodeAt(position);
    Library& library = program_.library();
    // The tree reports a mouse click on a new node twice, once for the changed selection and once
    // for the click; the second report normally ends here because the first has stored the key.
    if (!node || (!ForcedClick && library.SelectedKey() == node->key)) {
        return;
    }
    PictureMissing = false;
    // This asks the tree for its selected node and does not use `position`, so a caller of
    // ClickNode selects the node first, as RefreshTree does.
    if (const std::optional<TreeNode> selected = Tree->SelectedNode()) {
        EnableToolbar(selected->isFolder);
    }
    library.SetSelectedKey(node->key.trimmed());
    // Zero means no entry. A folder node gets folder 0 directly, and folder 0 skips the picture
    // search, so a folder, an unknown parent key and an unknown picture name all arrive at slot 0.
    const qint16 folder = node->isFolder ? 0 : library.FindFolder(node->parentKey);
    const qint16 slot = folder == 0 ? 0 : library.FindPicture(node->text, folder);
    // A folder; or a picture node whose entry cannot be found, as a
    // hand-edited library with a name twice can give.
    if (slot == 0) {
        ClearPane();
    } else {
        ShowPictureNode(folder, slot);
    }
    ShowCounts();
}

void Frmmain::ShowPictureNode(qint16 folder, qint16 slot) {
    // A copy: loading lets events run.
    const Picture picture = program_.library().FolderAt(folder).Pictures[slot];
    ShowThumbnail(picture);
    // Lasts until the function returns, by the early return as well, so each path sets the
    // toolbar's final state on it before leaving.
    LongOperation loading(*this, program_.flags());
    if (!IsOrdinaryFile(picture.Path.trimmed())) {
        // The toolbar stays disabled until the next node is chosen: its
        // commands have no picture to act on.
        loading.SetToolbarAtEnd(LongOperation::ToolbarAtEnd::AsItIs);
        // This also takes away the thumbnail put up a moment ago, since the pane is cleared once
        // the message has been answered.
        ShowMissingPicture();
        return;
    }
    ImagingControl& image1 = Picture1->Image1();
    if (program_.settings().ShowLargeInMain) {
        image1.SetVisible(true);
        LoadLargePicture(picture,
                         MonitorLine(StillShown(program_.library(), program_.monitorPictures()),
                                     {folder, slot}));
    } else {
        image1.SetVisible(false);
    }
    loading.SetToolbarAtEnd(LongOperation::ToolbarAtEnd::ForPicture);
    Picture1->ShowStyle(picture.Style);
    // The slot is checked again because events may have changed the library during loading. The
    // sound is then taken from the library as it is now, while the style above comes from the
    // copy.
    if (program_.library().HasPictureSlot(folder, slot)) {
        Picture1->ShowSound(program_.library().FolderAt(folder).Pictures[slot]);
    }
}

// Takes the thumbnail from the image list when thumbnails are loaded with the tree, and otherwise
// reads its file from disk. Either way SharpenThumbnail gets the original picture's path only if a
// real thumbnail is shown; with the no-thumbnail picture it gets an empty string.
void Frmmain::ShowThumbnail(const Picture& picture) {
    ImagingControl& picture2 = Picture1->Picture2();
    if (program_.settings().LoadThumbnails) {
        picture2.SetPicture(ImageList1.Image(picture.ImageIndex));
        Picture1->SharpenThumbnail(
            ImageList1.ShowsNoThumbnail(picture.ImageIndex) ? QString() : picture.Path.trimmed());
        return;
    }
    const QString thumbnail = ThumbnailFilePath(program_.Home(), picture.ThumbFile);
    // Tells whether a real thumbnail ends up on show. It starts as whether the file exists and
    // drops to false below if that file cannot be read.
    bool stored = IsOrdinaryFile(thumbnail);
    try {
        LoadPictureInto(picture2,
                        stored ? thumbnail
                               : FixedPicturePath(program_.Home(), FixedPicture::NoThumbnail),
                        std::nullopt);
    } catch (const ImagingError&) {
        stored = false;
        picture2.SetPicture(FixedPictureImage(program_.Home(), FixedPicture::NoThumbnail));
    }
    Picture1->SharpenThumbnail(stored ? picture.Path.trimmed() : QString());
}

// Loads, fits and only then records the picture, so largePicture_, largeShownOn_ and fittedTo_
// describe a picture that was really shown. On an ImagingError the view and details are emptied
// and the user is told.
void Frmmain::LoadLargePicture(const Picture& picture, const QString& shownOn) {
    ImagingControl& image1 = Picture1->Image1();
    const QString path = picture.Path.trimmed();
    // Keeps the picture from being drawn at its unfitted size between loading and scaling. Both
    // the normal end and the error handler turn repainting on again.
    image1.SetAutoRepaint(false);
    try {
        SetStatus(QCoreApplication::translate("Frmmain", "Loading Image ..."));
        LoadPictureInto(image1, path, picture.Frame);
        SetStatus(QCoreApplication::translate("Frmmain", "Scaling Image ..."));
        FitToDisplay();
        largePicture_ = picture;
        largeShownOn_ = shownOn;
        // RefitLargeView compares the view with this size and does nothing while the two are
        // equal.
        fittedTo_ = QSize(image1.DisplayWidth(), image1.DisplayHeight());
        image1.SetAutoRepaint(true);
        const FileInfo& info = image1.Info();
        QString details =
            DetailsText(info.Width, info.Height,
                        ColourText(info.BitsPerPixel, program_.settings().ColourDisplay));
        if (!shownOn.isEmpty()) {
            details += QStringLiteral("\r\n") + shownOn;
        }
        Picture1->SetDetails(details);
    } catch (const ImagingError& error) {
        // Without a recorded picture, a later resize does not try the unreadable file again.
        largePicture_.reset();
        image1.SetPicture(QImage());
        image1.SetAutoRepaint(true);
        Picture1->SetDetails(QString());
        ShowMessage(program_.prompter(),
                    QCoreApplication::translate(
                        "Frmmain", "The picture that you have chosen could not be read, so it "
                                   "cannot be shown: ") +
                        error.Message(),
                    QCoreApplication::translate("Frmmain", "Error Loading Picture"),
                    MessageIcon::Critical);
    }
}

// Resamples the bitmap to the size FitToDisplaySize works out from the bitmap, the view and the
// picture's information, then centres the result. It needs a bitmap already loaded into Image1.
void Frmmain::FitToDisplay() {
    ImagingControl& image1 = Picture1->Image1();
    const QSizeF size = FitToDisplaySize({program_.settings().ShowScaled,
                                          QSizeF(image1.BitmapWidth(), image1.BitmapHeight()),
                                          QSizeF(image1.DisplayWidth(), image1.DisplayHeight()),
                                          QSizeF(image1.InfoWidth(), image1.InfoHeight())});
    image1.Size(size.width(), size.height(), kSizeResample);
    // Drawn in the middle of the view.
    const int width = image1.BitmapWidth();
    const int height = image1.BitmapHeight();
    // A bitmap 600 wide in a view 800 wide starts at 100. One 1000 wide in the same view starts at
    // -100, so its middle is what shows and both edges are cut equally.
    const int left = (image1.DisplayWidth() - width) / 2;
    const int top = (image1.DisplayHeight() - height) / 2;
    image1.SetDisplayRect(left, top, width, height);
    image1.SetClipRect(left, top, width, height);
}

bool Frmmain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Picture1->LargeView() && event->type() == QEvent::Resize) {
        // A resize only starts refit_; the picture is not read again here, inside the event. The
        // event still goes on to the base class.
        refit_.start();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Frmmain::RefitLargeView() {
    // A long operation works on the view; a pasted image is no library
    // picture to read again; a file gone since keeps the picture as it is.
    ImagingControl& image1 = Picture1->Image1();
    // The test for a recorded picture must come first, because the last one reads its path. A view
    // that was resized and then put back to the size in fittedTo_ needs no new loading.
    if (!largePicture_ || program_.flags().Busy || !image1.HasBitmap() ||
        QSize(image1.DisplayWidth(), image1.DisplayHeight()) == fittedTo_ ||
        !IsOrdinaryFile(largePicture_->Path.trimmed())) {
        return;
    }
    // LoadLargePicture takes a reference and itself assigns or resets largePicture_, and events
    // that run meanwhile can clear the pane, so it must work from a copy.
    const Picture picture = *largePicture_;
    LongOperation refitting(*this, program_.flags());
    refitting.SetToolbarAtEnd(LongOperation::ToolbarAtEnd::ForPicture);
    LoadLargePicture(picture, largeShownOn_);
}

void Frmmain::ShowMissingPicture() {
    ShowMessage(program_.prompter(),
                QCoreApplication::translate(
                    "Frmmain", "The picture that you have chosen, no longer exists. This picture "
                               "will not be shown, and will not appear as your backdrop. You can "
                               "delete this link by pressing 'DELETE' once you have closed this "
                               "message box."),
                QCoreApplication::translate("Frmmain", "Error Loading Picture"),
                MessageIcon::Critical);
    // Stays set after the pane is cleared; HandleNodeClick resets it for the next node it handles.
    PictureMissing = true;
    ClearPane();
}

} // namespace murivista
