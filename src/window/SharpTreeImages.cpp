#include "window/SharpTreeImages.h"

#include "library/Library.h"
#include "render/SharpThumbnails.h"
#include "window/LibraryTree.h"
#include "window/TreeImageList.h"

namespace murivista {

namespace {

// Image list entries 1 and 2 are the folder pictures, shared by all folders.
constexpr qint16 kFirstPictureImage = 3;

} // namespace

SharpTreeImages::SharpTreeImages(TreeImageList& images, LibraryTree& tree)
    : QObject(&tree), images_(images), tree_(tree) {}

void SharpTreeImages::Request(const Library& library) {
    const qreal ratio = tree_.devicePixelRatioF();
    const int side = SharpThumbnailSide(ratio);
    if (side == 0) {
        return;
    }
    if (generation_ != images_.Generation()) {
        generation_ = images_.Generation();
        requested_.clear();
    }
    for (qint16 f = 1; f <= library.FolderCount(); ++f) {
        const Folder& folder = library.FolderAt(f);
        for (qint16 p = 1; p <= folder.PictureCount(); ++p) {
            const Picture& picture = folder.Pictures[p];
            if (picture.Deleted == 0 && picture.ImageIndex >= kFirstPictureImage &&
                picture.ImageIndex <= images_.Count()) {
                Start(picture.ImageIndex, picture.Path.trimmed(), side, ratio);
            }
        }
    }
}

void SharpTreeImages::Start(int index, const QString& picturePath, int side, qreal ratio) {
    const QString request = QString::number(index) + QLatin1Char(' ') + picturePath;
    if (requested_.contains(request)) {
        return;
    }
    requested_.insert(request);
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
