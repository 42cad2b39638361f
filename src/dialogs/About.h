#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace murivista {

class Program;

// The About box: the program's name, version and a word of warning, with a
// button that starts the system's information tool.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Program& program, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();

    Program& program_;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

// Shows the About box modally.
void ShowAboutBox(Program& program, QWidget* parent);

} // namespace murivista
