#include "window/TreeImageList.h"

#include <QPixmap>

namespace murivista {

TreeImageList::TreeImageList(QImage noThumbnail)
    : noThumbnail_(std::move(noThumbnail)), noThumbnailIcon_(QPixmap::fromImage(noThumbnail_)) {}

void TreeImageList::Clear() {
    images_.clear();
    icons_.clear();
    ++generation_;
}

qint16 TreeImageList::Add(const QImage& picture) {
    images_.append(picture);
    icons_.append(QIcon(QPixmap::fromImage(picture)));
    return Count();
}

void TreeImageList::SetSharp(int index, const QImage& sharp, qreal ratio) {
    if (!Holds(index)) {
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(sharp);
    pixmap.setDevicePixelRatio(ratio);
    QIcon icon(QPixmap::fromImage(images_[index - 1]));
    icon.addPixmap(pixmap);
    icons_[index - 1] = icon;
}

QImage TreeImageList::Image(int index) const {
    return Holds(index) ? images_[index - 1] : noThumbnail_;
}

QIcon TreeImageList::Icon(int index) const {
    return Holds(index) ? icons_[index - 1] : noThumbnailIcon_;
}

} // namespace murivista
