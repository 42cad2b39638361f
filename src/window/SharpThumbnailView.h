#pragma once

#include "platform/widgets/ImagingView.h"

#include <QImage>

namespace murivista {

// The details pane's thumbnail box: the imaging control's 32 x 32 picture,
// or in its place a sharper one for a screen of more than one device pixel
// per point, drawn over the same rectangle until the control's picture
// changes.
class SharpThumbnailView final : public ImagingView {
public:
    explicit SharpThumbnailView(QWidget* parent = nullptr);

    // Shows `sharp` over the control's display rectangle as it is now,
    // until the control repaints.
    void ShowSharp(const QImage& sharp);
    // Counts the control's repaints, so that a sharp picture made for a
    // picture the control no longer shows is dropped.
    quint64 Generation() const { return generation_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage sharp_;
    QRect sharpRect_;
    QRect sharpClip_;
    quint64 generation_ = 0;
};

} // namespace murivista
