#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace murivista {

class ImagingView;
class Program;

// The properties of the picture named by the selected key: the picture
// large (where the settings ask for it), its size, colours and file size.
// It changes nothing.
class Properties final : public QDialog {
    Q_OBJECT
public:
    Properties(Program& program, QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();

    QString Details() const;
    QString PictureName() const;
    ImagingView& PictureView() { return *PropImage; }

protected:
    void reject() override;

private:
    void BuildControls();
    void ShowPicture(const QString& path);

    Program& program_;
    QTabWidget* TabStrip1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    ImagingView* PropImage = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

// Shows the properties dialog modally for the selected key.
void ShowPropertiesDialog(Program& program, QWidget* parent);

} // namespace murivista
