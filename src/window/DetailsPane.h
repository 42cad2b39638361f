#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace murivista {

class ImagingControl;
class ImagingView;
class Program;
class SharpThumbnailView;
struct Picture;

// The right-hand side of the library window: the chosen picture large, its
// thumbnail, its details, its sound and its style. The node-click handling
// of the window fills it; the handlers here change the chosen picture.
class DetailsPane final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The key of the tree's selected node, when one is selected.
        std::function<std::optional<QString>()> selectedNodeKey;
        // Saves the thumbnail as a small picture file.
        std::function<void(const QImage&)> saveAsIcon;
    };

    DetailsPane(Program& program, Hooks hooks, QWidget* parent = nullptr);

    ImagingControl& Image1();
    ImagingControl& Picture2();
    ImagingView& LargeView() { return *Image1_; }

    // Both pictures, the details and the sound box emptied; every control
    // disabled.
    void Clear();
    void SetDetails(const QString& text);
    QString Details() const;
    // On a screen of more than one device pixel per point, shows the
    // thumbnail box sharper: made from `picturePath` once it is made, or,
    // for a picture without a thumbnail (an empty path), the missing
    // thumbnail's picture drawn at once; a home's own one stays as it is.
    void SharpenThumbnail(const QString& picturePath);
    // Save As Icon and the style list enabled, the list showing `style`; a
    // stored value outside the list shows no entry and stays as it is.
    void ShowStyle(qint16 style);
    // The sound box for `picture` while sounds are on; a sound file that is
    // gone is cleared from the entry.
    void ShowSound(Picture& picture);

    // A sound chosen or cleared here is written with the library's next
    // save; until then the window must save before it reads the file again.
    bool HasUnsavedEdits() const { return unsavedEdits_; }
    void ForgetUnsavedEdits() { unsavedEdits_ = false; }

    void Combo1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_Change();
    void Text1_KeyUp(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QGroupBox* BuildDetailsFrame();
    QWidget* BuildSoundRow();
    Picture* SelectedPicture();
    void SetSelectedSound(const QString& file);

    Program& program_;
    Hooks hooks_;
    bool unsavedEdits_ = false;

    QGroupBox* Frame1 = nullptr;
    ImagingView* Image1_ = nullptr;
    QGroupBox* Frame2 = nullptr;
    SharpThumbnailView* Picture2_ = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr;
};

} // namespace murivista
