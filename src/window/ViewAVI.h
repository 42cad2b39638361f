#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QSlider;

namespace murivista {

class ImagingView;
class NumericBox;
class Program;
class VideoReader;

// What the frame picker asks of the library window once a frame is picked.
struct FramePickerHost {
    // Writes the library file; false when it was not written.
    std::function<bool()> writeLibrary;
    // Remakes the picture's thumbnail and shows the tree and the picture again.
    std::function<void()> framePicked;
};

// The frame picker: steps through the frames of the picture named by the
// selected key and keeps the one chosen as the picture's Frame.
class ViewAVI final : public QDialog {
    Q_OBJECT
public:
    ViewAVI(Program& program, FramePickerHost host, QWidget* parent = nullptr);
    ~ViewAVI() override;

    // False, after telling the user why, when the picture's frames cannot be
    // read; the dialog is then not to be shown.
    bool Form_Load();
    void Slider1_Change(int value);
    void Text1_Enter();
    void Text1_LostFocus();
    void Command1_Click();
    void Command2_Click();

    int FrameCount() const { return FrameCount_; }
    int ShownFrame() const { return shown_; }
    QSlider& Slider() { return *Slider1; }
    NumericBox& FrameBox() { return *Text1; }
    QString TotalText() const;
    ImagingView& ViewPort() { return *AviViewPort; }

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Shown { Yes, GaveWay, Failed };

    void BuildControls();
    void OpenFrames();
    Shown ShowFrame(int frame);
    void StretchOverView();
    void Refuse(const QString& text);

    Program& program_;
    FramePickerHost host_;
    qint16 PickFolder = 0;
    qint16 PickPicture = 0;
    int FrameCount_ = 0;
    QString path_;
    // Videos stay open while the dialog is, so that moving along seeks.
    std::unique_ptr<VideoReader> video_;
    int wanted_ = 0;
    int shown_ = 0;
    bool showing_ = false;
    bool closing_ = false;

    ImagingView* AviViewPort = nullptr;
    QSlider* Slider1 = nullptr;
    NumericBox* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace murivista
