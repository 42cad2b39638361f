#pragma once

#include "platform/imaging/ImagingControl.h"

#include <QImage>
#include <QRect>
#include <QWidget>

namespace murivista {

// The imaging control as forms place it: a widget that paints the control's
// bitmap stretched into its display rectangle, within its clip rectangle.
// What it paints is taken when the control asks for a repaint, so while the
// control's repaint switch is off the view keeps the picture it had.
class ImagingView : public QWidget {
    Q_OBJECT
public:
    explicit ImagingView(QWidget* parent = nullptr);

    ImagingControl& control() { return control_; }
    const ImagingControl& control() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TakeSnapshot();

    ImagingControl control_;
    QImage shown_;
    QRect shownRect_;
    QRect shownClip_;
};

} // namespace murivista
