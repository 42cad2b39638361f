/*
 * Keeps three vectors in step, so that one position gives a picture's stored image, its icon and
 * whether it is NIF.DAT. Add appends to all three and Clear empties them together, which lets the
 * single range test in Holds guard each of them. An index that fails the test falls back to the
 * NIF.DAT image and icon kept apart from the list.
 */
#include "window/TreeImageList.h"

#include <QPixmap>

namespace murivista {

namespace {

QIcon WithSharp(const QImage& image, const QImage& sharp, qreal ratio) {
    QPixmap pixmap = QPixmap::fromImage(sharp);
    pixmap.setDevicePixelRatio(ratio);
    QIcon icon(QPixmap::fromImage(image));
    icon.addPixmap(pixmap);
    return icon;
}

} // namespace

TreeImageList::TreeImageList(QImage noThumbnail)
    : noThumbnailImage_(std::move(noThumbnail)),
      noThumbnailIcon_(QPixmap::fromImage(noThumbnailImage_)) {}

void TreeImageList::Clear() {
    images_.clear();
    icons_.clear();
    noThumbnail_.clear();
    ++generation_;
}

qint16 TreeImageList::Add(const QImage& picture) {
    // QImage compares by content, so a separately loaded copy of NIF.DAT is recognised too.
    const bool noThumbnail = picture == noThumbnailImage_;
    images_.append(picture);
    icons_.append(noThumbnail ? noThumbnailIcon_ : QIcon(QPixmap::fromImage(picture)));
    noThumbnail_.append(noThumbnail);
    return Count();
}

void TreeImageList::SetSharp(int index, const QImage& sharp, qreal ratio) {
    if (Holds(index)) {
        icons_[index - 1] = WithSharp(images_[index - 1], sharp, ratio);
    }
}

void TreeImageList::SetSharpNoThumbnail(const QImage& sharp, qreal ratio) {
    // Replaced before the loop, since Add hands this same icon to later entries.
    noThumbnailIcon_ = WithSharp(noThumbnailImage_, sharp, ratio);
    for (qsizetype i = 0; i < icons_.size(); ++i) {
        if (noThumbnail_[i]) {
            icons_[i] = noThumbnailIcon_;
        }
    }
}

QImage TreeImageList::Image(int index) const {
    return Holds(index) ? images_[index - 1] : noThumbnailImage_;
}

QIcon TreeImageList::Icon(int index) const {
    return Holds(index) ? icons_[index - 1] : noThumbnailIcon_;
}

bool TreeImageList::ShowsNoThumbnail(int index) const {
    return !Holds(index) || noThumbnail_[index - 1];
}

} // namespace murivista
