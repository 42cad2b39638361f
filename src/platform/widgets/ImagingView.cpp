#include "platform/widgets/ImagingView.h"

#include <QPainter>

namespace murivista {

ImagingView::ImagingView(QWidget* parent) : QWidget(parent) {
    control_.SetDisplaySizeSource([this] { return size(); });
    connect(&control_, &ImagingControl::RepaintRequested, this, &ImagingView::TakeSnapshot);
    connect(&control_, &ImagingControl::VisibleChanged, this, &QWidget::setVisible);
}

void ImagingView::TakeSnapshot() {
    try {
        shown_ = control_.Bitmap();
    } catch (const ImagingError&) {
        // A picture that cannot be decoded shows as nothing; the caller
        // hears of it from its own next operation.
        shown_ = QImage();
    }
    shownRect_ = control_.DisplayRect();
    shownClip_ = control_.ClipRect();
    update();
}

void ImagingView::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(shownClip_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shownRect_, shown_);
}

} // namespace murivista
