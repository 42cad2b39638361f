// The controls of the generic change dialog and where they sit; what they
// do is in MultiSelect.cpp.
#include "platform/widgets/FixedDialog.h"
#include "window/MultiSelect.h"
#include "window/SoundChoice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace murivista {

namespace {

constexpr QSize kListSize{280, 180};

// Hands the control back under its own type, so one expression can create a widget, name it and
// store it in its member.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

// The controls are created without a parent. The outer layout is installed on the dialog at the
// end, and adding the widgets and inner layouts to it makes the dialog their owner; a control left
// out of the layouts would stay a separate widget that nothing deletes. The member pointers are
// null until this has run.
void MultiSelect::BuildControls() {
    setWindowTitle(QCoreApplication::translate("MultiSelect", "Generic Change"));
    setWindowFlags(kFixedDialogFlags);

    Slider1 = Named(new QSlider(Qt::Horizontal), "Slider1");
    // A page step moves by one folder; the slider's default of ten would skip over folders.
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Label1 = Named(new QLabel, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    List1 = Named(new QListWidget, "List1");
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setFixedSize(kListSize);
    Label2 = Named(new QLabel(QCoreApplication::translate("MultiSelect", "&Sound File")), "Label2");
    Text1 = Named(new QLineEdit, "Text1");
    // Typing cannot alter the field, but textChanged still fires when code sets the text, so
    // Text1_Change runs then too.
    Text1->setReadOnly(true);
    Text1->installEventFilter(this);
    Command1 = Named(new QPushButton(QStringLiteral("...")), "Command1");
    Command2 = Named(new QPushButton(QStringLiteral(">")), "Command2");
    for (QPushButton* button : {Command1, Command2}) {
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 14);
        // Push buttons in a dialog are auto-default unless told otherwise: with the focus on one
        // of them, Enter would press it instead of OK. Command4 is set the same way, so that Enter
        // does not delete.
        button->setAutoDefault(false);
    }
    NameSoundControls(*Label2, *Text1, *Command1, *Command2);
    Slider1->setAccessibleName(QCoreApplication::translate("MultiSelect", "Folder"));
    List1->setAccessibleName(QCoreApplication::translate("MultiSelect", "Pictures"));
    Label3 =
        Named(new QLabel(QCoreApplication::translate("MultiSelect", "&Wallpaper Style")), "Label3");
    Combo1 = Named(new QComboBox, "Combo1");
    Label3->setBuddy(Combo1);
    // The order fixes the index that Combo1_Click receives, from 0 for Centred On Screen to 3 for
    // Scale To Fit. Moving an entry changes what its index means there.
    Combo1->addItems({QCoreApplication::translate("MultiSelect", "Centred On Screen"),
                      QCoreApplication::translate("MultiSelect", "Tiled On Screen"),
                      QCoreApplication::translate("MultiSelect", "Stretched To Fit"),
                      QCoreApplication::translate("MultiSelect", "Scale To Fit")});
    Combo1->installEventFilter(this);
    Command4 =
        Named(new QPushButton(QCoreApplication::translate("MultiSelect", "&Delete")), "Command4");
    Command4->setAutoDefault(false);
    Command3 =
        Named(new QPushButton(QCoreApplication::translate("MultiSelect", "&OK")), "Command3");
    Command3->setDefault(true);

    connect(Slider1, &QSlider::valueChanged, this, &MultiSelect::Slider1_Change);
    connect(List1, &QListWidget::itemSelectionChanged, this, &MultiSelect::List1_Click);
    // activated fires only for a choice by the user, so setting the index in code does not reach
    // Combo1_Click. The slider, list and text signals connected here also fire for changes made in
    // code.
    connect(Combo1, &QComboBox::activated, this, &MultiSelect::Combo1_Click);
    connect(Text1, &QLineEdit::textChanged, this, &MultiSelect::Text1_Change);
    connect(Command1, &QPushButton::clicked, this, &MultiSelect::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MultiSelect::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &MultiSelect::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &MultiSelect::Command4_Click);

    auto* sound = new QHBoxLayout;
    sound->setSpacing(0);
    sound->addWidget(Text1, 1);
    sound->addWidget(Command1);
    sound->addWidget(Command2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addStretch();
    buttons->addWidget(Command3);

    auto* layout = new QVBoxLayout(this);
    // Holds the dialog at its size hint: the user cannot resize it, and it follows its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label1);
    layout->addWidget(Slider1);
    layout->addWidget(List1);
    layout->addWidget(Label2);
    layout->addLayout(sound);
    layout->addWidget(Label3);
    layout->addWidget(Combo1);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

} // namespace murivista
