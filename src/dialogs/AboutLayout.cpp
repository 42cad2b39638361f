// The controls of the About box and where they sit; what they do is in
// About.cpp.
#include "dialogs/About.h"
#include "platform/widgets/FixedDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace murivista {

namespace {

// The box's size at 96 dpi; larger system fonts may make it grow.
constexpr QSize kDesignSize(382, 237);

// A white line of width 2 over a grey one: an etched rule between the texts
// and the warning.
class EtchedLine final : public QWidget {
public:
    // The pens below touch pixel rows 0 to 2 only, so a fixed height of 4 holds the whole rule and
    // keeps the grid from stretching it.
    EtchedLine() { setFixedHeight(4); }

protected:
    // The one-pixel grey line fills row 2. The white pen is two pixels wide and centred on y = 1,
    // so it covers rows 0 and 1 and leaves the grey showing just beneath it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.drawLine(0, 2, width(), 2);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(0, 1, width(), 1);
    }
};

// The label is created without a parent; adding it to the dialog's layout gives it one, and with
// it an owner. The size is a qreal because fractional sizes such as 8.25 are passed. Word wrap
// makes the label's height depend on the width the grid gives it.
QLabel* WhiteLabel(const char* name, const QString& text, qreal pointSize, bool bold = false) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// Creates the controls, places them in the grid, fixes the size and connects the buttons, in that
// order: the size comes from the filled layout.
void frmAbout::BuildControls() {
    const QString title = QStringLiteral("Murivista");
    setWindowTitle(QStringLiteral("About ") + title);
    setWindowFlags(kFixedDialogFlags);

    lblTitle = WhiteLabel("lblTitle", title, 12, true);
    // MURIVISTA_VERSION has to be a string literal, since it is joined to the text at compile
    // time.
    lblVersion = WhiteLabel("lblVersion", QStringLiteral("Version " MURIVISTA_VERSION), 8.25);
    lblDescription = WhiteLabel(
        "lblDescription",
        QCoreApplication::translate(
            "About", "Murivista keeps your pictures in a library of named folders and makes "
                     "them your desktop wallpaper in turn: at start-up, on a timer, or "
                     "whenever you ask from its icon in the notification area."),
        8.25);
    lblDisclaimer = WhiteLabel(
        "lblDisclaimer",
        QCoreApplication::translate(
            "About", "Warning: the library only points at your picture files. A picture that "
                     "is moved, renamed or deleted leaves the library the next time it is "
                     "read. Murivista comes with no warranty of any kind."),
        6.75);
    cmdOK = Button("cmdOK", QCoreApplication::translate("About", "&OK"));
    cmdOK->setDefault(true);
    cmdSysInfo = Button("cmdSysInfo", QCoreApplication::translate("About", "&System Info..."));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 12, 12, 12);
    layout->setVerticalSpacing(6);
    layout->addWidget(lblTitle, 0, 0, 1, 2);
    layout->addWidget(lblVersion, 1, 0, 1, 2);
    layout->addWidget(lblDescription, 2, 0, 1, 2);
    // Row 3 is empty and is the only row with stretch, so spare height collects between the
    // description and the rule.
    layout->setRowStretch(3, 1);
    layout->addWidget(new EtchedLine, 4, 0, 1, 2);
    layout->addWidget(lblDisclaimer, 5, 0, Qt::AlignTop);
    layout->addLayout(buttons, 5, 1);
    layout->setColumnStretch(0, 1);
    // Takes the larger value in each direction: a size hint of 360 by 260 gives a box of 382 by
    // 260. It must follow the layout code, as the hint is computed from the controls.
    setFixedSize(sizeHint().expandedTo(kDesignSize));

    // OK is also the cancel button: Esc rejects the box, which closes it too.
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

} // namespace murivista
