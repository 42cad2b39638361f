/*
 * Lets the user choose a frame by slider or number box and stores it in the library. Form_Load
 * finds the picture and opens its frames, and the dialog is of use only when it returns true. The
 * slider holds the choice: the box passes its number to it, and Slider1_Change draws the frame.
 * Reading a video frame pumps events, so these handlers can run again while one is still at work;
 * wanted_, shown_, showing_ and closing_ keep such nested calls in order.
 */
#include "window/ViewAVI.h"

#include "dialogs/NumericBox.h"
#include "engine/Program.h"
#include "platform/EventPump.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "platform/imaging/VideoReader.h"
#include "platform/widgets/ImagingView.h"
#include "window/core/FrameNumber.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace murivista {

namespace {

// The page asked for to learn the frame count: the last page is reported.
constexpr int kBeyondLastPage = 32000;

bool IsVideo(qint16 format) {
    return format == format::AviVideo || format == format::OtherVideo;
}

} // namespace

ViewAVI::ViewAVI(Program& program, FramePickerHost host, QWidget* parent)
    : QDialog(parent), program_(program), host_(std::move(host)) {
    BuildControls();
}

ViewAVI::~ViewAVI() = default;

bool ViewAVI::Form_Load() {
    const Library& library = program_.library();
    const QString& key = library.SelectedKey();
    // Index 0 stands for "not found" in folders and pictures alike, so a missing folder leads to
    // the same refusal as a missing picture.
    PickFolder = library.FindFolder(library.FolderOfPicture(key));
    PickPicture = PickFolder == 0 ? 0 : library.FindPicture(key, PickFolder);
    if (PickPicture == 0) {
        Refuse(QCoreApplication::translate("ViewAVI", "The library holds no picture named \"%1\".")
                   .arg(key));
        return false;
    }
    const Picture& picture = library.FolderAt(PickFolder).Pictures[PickPicture];
    path_ = TrimSpaces(picture.Path);
    if (!IsOrdinaryFile(path_)) {
        Refuse(QCoreApplication::translate("ViewAVI",
                                           "The file of this picture, \"%1\", no longer exists.")
                   .arg(path_));
        return false;
    }
    try {
        OpenFrames();
    } catch (const ImagingError& error) {
        Refuse(QCoreApplication::translate("ViewAVI", "The frames of \"%1\" cannot be read: %2")
                   .arg(path_, error.Message()));
        return false;
    }
    if (ShowFrame(1) != Shown::Yes) {
        Refuse(QCoreApplication::translate("ViewAVI", "The first frame of \"%1\" cannot be read.")
                   .arg(path_));
        return false;
    }
    shown_ = 1;
    wanted_ = 1;
    StretchOverView();
    Slider1->setRange(1, FrameCount_);
    Label1->setText(QCoreApplication::translate("ViewAVI", "Total Frames : ") +
                    QString::number(FrameCount_));
    // A stored frame the file does not have is shown as the nearest it has.
    const int frame = std::clamp<int>(picture.Frame, 1, FrameCount_);
    // Set separately because setValue emits no signal when the slider is already at that frame.
    // With 120 frames a stored 0 becomes 1 and a stored 500 becomes 120.
    Text1->setText(QString::number(frame));
    Slider1->setValue(frame);
    return true;
}

void ViewAVI::OpenFrames() {
    ImagingControl& control = AviViewPort->control();
    const FileInfo& info = control.GetFileInfo(path_, kBeyondLastPage);
    // At least 1, so that the slider's range and the clamping of the stored frame have a valid
    // upper end.
    FrameCount_ = std::max(1, static_cast<int>(info.Page));
    if (!IsVideo(info.Format)) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    video_ = VideoReader::Open(path_, [this] {
        program_.pump().DoEvents();
        return true;
    });
    QApplication::restoreOverrideCursor();
    if (!video_) {
        // Thrown so that Form_Load reports a video without a reader just as it does other
        // unreadable files.
        throw ImagingError(kErrorFileUnreadable,
                           QCoreApplication::translate("ViewAVI", "its video cannot be decoded"));
    }
}

ViewAVI::Shown ViewAVI::ShowFrame(int frame) {
    ImagingControl& control = AviViewPort->control();
    try {
        if (video_) {
            // The pump may deliver a slider move or a button click in the middle of the read; the
            // answer false then tells the reader that this frame is no longer wanted.
            const QImage image = video_->Frame(frame, [this, frame] {
                program_.pump().DoEvents();
                return !closing_ && wanted_ == frame;
            });
            if (image.isNull()) {
                // A null image can mean an abandoned read or a broken one. The same conditions as
                // in the callback tell them apart, for Slider1_Change goes on after GaveWay but
                // stops after Failed.
                return closing_ || wanted_ != frame ? Shown::GaveWay : Shown::Failed;
            }
            control.SetPicture(image);
        } else {
            control.Load(path_, 0, frame, 1);
        }
    } catch (const ImagingError&) {
        return Shown::Failed;
    }
    control.ForceRepaint();
    return Shown::Yes;
}

// The frame is drawn over the whole view, whatever its proportions.
void ViewAVI::StretchOverView() {
    ImagingControl& control = AviViewPort->control();
    control.SetAutoRepaint(true);
    control.SetAutoSetRects(false);
    control.SetDisplayRect(0, 0, control.DisplayWidth(), control.DisplayHeight());
    control.SetClipRect(0, 0, control.DisplayWidth(), control.DisplayHeight());
    control.ForceRepaint();
}

void ViewAVI::Slider1_Change(int value) {
    Text1->setText(QString::number(value));
    // Recorded before the test of showing_, because the outer call learns of the new frame only
    // through this field.
    wanted_ = value;
    // A frame still being read gives way to this one.
    if (showing_) {
        // The loop below is running further up the stack. If it is reading frame 10 when the
        // slider moves to 14, this call only leaves 14 in wanted_; the read of 10 gives way and
        // the loop goes on with 14.
        return;
    }
    showing_ = true;
    while (!closing_ && shown_ != wanted_) {
        // A copy, since wanted_ may change during ShowFrame and shown_ must name the frame really
        // drawn.
        const int frame = wanted_;
        const Shown result = ShowFrame(frame);
        if (result == Shown::Yes) {
            shown_ = frame;
        } else if (result == Shown::Failed) {
            break; // the frame shown before stays
        }
    }
    showing_ = false;
}

void ViewAVI::Text1_Enter() {
    // Moving the focus makes the event filter call Text1_LostFocus a second time, which finds the
    // number already corrected.
    Text1_LostFocus();
    Slider1->setFocus();
}

// The box may hold any number of digits, or none: the slider takes the
// nearest frame there is, and the box shows it.
void ViewAVI::Text1_LostFocus() {
    const int frame = FrameFromBox(Text1->text(), Slider1->value(), FrameCount_);
    Text1->setText(QString::number(frame));
    Slider1->setValue(frame);
}

void ViewAVI::Command1_Click() {
    // A button can be pressed without taking the focus, by its shortcut for one, so a number just
    // typed may not have reached the slider yet.
    if (Text1->hasFocus()) {
        Text1_LostFocus();
    }
    // Ends a read that may be waiting beneath this call, and keeps the loop in Slider1_Change from
    // starting another.
    closing_ = true;
    Library& library = program_.library();
    // The indices date from Form_Load, so the slot is checked again before it is written to.
    if (library.HasPictureSlot(PickFolder, PickPicture)) {
        library.FolderAt(PickFolder).Pictures[PickPicture].Frame =
            static_cast<qint16>(Slider1->value());
    }
    host_.writeLibrary();
    hide();
    host_.framePicked();
    AviViewPort->control().ReleaseBitmap();
    QDialog::accept();
}

void ViewAVI::Command2_Click() {
    closing_ = true;
    AviViewPort->control().ReleaseBitmap();
    // The base class is named because the override of reject calls this method; a plain call would
    // never end.
    QDialog::reject();
}

// Esc and the close box cancel.
void ViewAVI::reject() {
    Command2_Click();
}

bool ViewAVI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusOut) {
        Text1_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

QString ViewAVI::TotalText() const {
    return Label1->text();
}

void ViewAVI::Refuse(const QString& text) {
    ShowMessage(program_.prompter(),
                text + QCoreApplication::translate("ViewAVI", " No frame can be picked."),
                QCoreApplication::translate("ViewAVI", "Pick Frame"), MessageIcon::Critical);
}

} // namespace murivista
