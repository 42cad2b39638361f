/*
 * Fills the tree's image list with sharper pictures on high-resolution screens. Request walks the
 * library and starts one thumbnail request for each picture that qualifies, and the answers are
 * put into the image list and the tree entry refreshed. The image list's generation ties this
 * together: when it changes, the record of past requests is cleared, the fixed pictures are drawn
 * again, and answers from the earlier generation are dropped.
 */
#include "window/SharpTreeImages.h"

#include "library/Library.h"
#include "render/FixedPictureDrawing.h"
#include "render/SharpThumbnails.h"
#include "window/LibraryTree.h"
#include "window/TreeImageList.h"
#include "window/core/TreeLayout.h"

namespace murivista {

SharpTreeImages::SharpTreeImages(TreeImageList& images, LibraryTree& tree,
                                 const HomeDirectory& home)
    : QObject(&tree), images_(images), tree_(tree), home_(home) {}

void SharpTreeImages::Request(const Library& library) {
    const qreal ratio = tree_.devicePixelRatioF();
    const int side = SharpThumbnailSide(ratio);
    // A side of 0 means that no sharp pictures are wanted at this ratio, and the list stays
    // untouched.
    if (side == 0) {
        return;
    }
    if (generation_ != images_.Generation()) {
        generation_ = images_.Generation();
        requested_.clear();
        DrawFixedPictures(side, ratio);
    }
    // Folder and picture slots count from 1, so both loops include the count itself.
    for (qint16 f = 1; f <= library.FolderCount(); ++f) {
        const Folder& folder = library.FolderAt(f);
        for (qint16 p = 1; p <= folder.PictureCount(); ++p) {
            const Picture& picture = folder.Pictures[p];
            // An entry that shows NIF.DAT had no thumbnail to show sharper.
            if (picture.Deleted == 0 && picture.ImageIndex > kClosedFolderImage &&
                !images_.ShowsNoThumbnail(picture.ImageIndex)) {
                Start(picture.ImageIndex, picture.Path.trimmed(), side, ratio);
            }
        }
    }
}

// A null image means there is no sharp version to use, and the list keeps the picture it has for
// that index.
void SharpTreeImages::DrawFixedPictures(int side, qreal ratio) {
    for (const auto& [index, which] : {std::pair{kOpenFolderImage, FixedPicture::OpenFolder},
                                       std::pair{kClosedFolderImage, FixedPicture::ClosedFolder}}) {
        const QImage sharp = SharpFixedPicture(home_, which, side);
        if (!sharp.isNull()) {
            images_.SetSharp(index, sharp, ratio);
            tree_.RefreshImage(index);
        }
    }
    const QImage noThumbnail = SharpFixedPicture(home_, FixedPicture::NoThumbnail, side);
    if (noThumbnail.isNull()) {
        return;
    }
    images_.SetSharpNoThumbnail(noThumbnail, ratio);
    // Index 0 stands for every node whose thumbnail was not loaded.
    for (int index = 0; index <= images_.Count(); ++index) {
        if (images_.ShowsNoThumbnail(index)) {
            tree_.RefreshImage(index);
        }
    }
}

void SharpTreeImages::Start(int index, const QString& picturePath, int side, qreal ratio) {
    // The key joins index and path: index 7 with /a.bmp gives "7 /a.bmp". If entry 7 later stands
    // for /b.bmp, the key differs and a new request starts.
    const QString request = QString::number(index) + QLatin1Char(' ') + picturePath;
    if (requested_.contains(request)) {
        return;
    }
    // Recorded before the answer arrives, so repeated calls to Request do not ask twice while the
    // work is under way. The entry stays until the generation changes.
    requested_.insert(request);
    // Copied into the callback, because generation_ may have moved on by the time the answer
    // comes.
    const quint64 generation = generation_;
    RequestSharpThumbnail(*this, picturePath, side,
                          [this, index, ratio, generation](const QImage& sharp) {
                              // The list may have been cleared meanwhile.
                              if (images_.Generation() == generation) {
                                  images_.SetSharp(index, sharp, ratio);
                                  tree_.RefreshImage(index);
                              }
                          });
}

} // namespace murivista
