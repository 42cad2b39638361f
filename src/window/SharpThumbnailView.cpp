/*
 * Paints a sharper image over the imaging view's own picture for as long as that picture stays
 * unchanged. ShowSharp stores the image with the rectangles of that moment; the control's next
 * repaint request drops it and raises the generation, and painting falls back to the base view.
 */
#include "window/SharpThumbnailView.h"

#include <QPainter>

namespace murivista {

SharpThumbnailView::SharpThumbnailView(QWidget* parent) : ImagingView(parent) {
    connect(&control(), &ImagingControl::RepaintRequested, this, [this] {
        ++generation_;
        sharp_ = QImage();
    });
}

void SharpThumbnailView::ShowSharp(const QImage& sharp) {
    sharp_ = sharp;
    sharpRect_ = control().DisplayRect();
    sharpClip_ = control().ClipRect();
    update();
}

void SharpThumbnailView::paintEvent(QPaintEvent* event) {
    if (sharp_.isNull()) {
        ImagingView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setClipRect(sharpClip_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(sharpRect_, sharp_);
}

} // namespace murivista
