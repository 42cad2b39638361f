/*
 * Runs the About box: a modal dialog on the stack whose OK button accepts it, whose other button
 * hands the prompter, the PATH text and StartDetached to StartSysInfo, and whose background is
 * painted here beneath the labels that BuildControls makes.
 */
#include "dialogs/About.h"

#include "dialogs/SystemInformation.h"
#include "engine/Program.h"

#include <QLinearGradient>
#include <QPainter>

namespace murivista {

frmAbout::frmAbout(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
    BuildControls();
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo(program_.prompter(), qEnvironmentVariable("PATH"), StartDetached);
}

void frmAbout::paintEvent(QPaintEvent*) {
    // The labels are white over this background.
    QPainter painter(this);
    // The gradient spans the current height, so it still fits a box that larger fonts made taller.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    gradient.setColorAt(1, QColor(0x0b, 0x1f, 0x33));
    painter.fillRect(rect(), gradient);
}

void ShowAboutBox(Program& program, QWidget* parent) {
    frmAbout box(program, parent);
    box.exec();
}

} // namespace murivista
