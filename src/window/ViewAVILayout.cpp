// The controls of the frame picker and where they sit; what they do is in
// ViewAVI.cpp.
#include "dialogs/NumericBox.h"
#include "platform/widgets/FixedDialog.h"
#include "platform/widgets/ImagingView.h"
#include "window/ViewAVI.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace murivista {

namespace {

constexpr QSize kViewSize{320, 240};
constexpr int kFrameBoxWidth = 56;

} // namespace

void ViewAVI::BuildControls() {
    setWindowTitle(QCoreApplication::translate("ViewAVI", "Pick Frame"));
    setWindowFlags(kFixedDialogFlags);

    AviViewPort = new ImagingView(this);
    AviViewPort->setObjectName(QStringLiteral("AviViewPort"));
    AviViewPort->setFixedSize(kViewSize);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    // Lifts the slider from Qt's initial 0 to 1, the first frame. No signal is connected yet, so
    // this does not call Slider1_Change.
    Slider1->setRange(1, 1);
    // The box gets a function instead of a number because FrameCount_ is still 0 here and is set
    // only when OpenFrames runs.
    Text1 = new NumericBox([this] { return qint64(FrameCount()); }, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFixedWidth(kFrameBoxWidth);
    // Sends the box's events through ViewAVI::eventFilter, which takes over the typed number when
    // the focus leaves.
    Text1->installEventFilter(this);
    Slider1->setAccessibleName(QCoreApplication::translate("ViewAVI", "Frame"));
    Text1->setAccessibleName(QCoreApplication::translate("ViewAVI", "Frame number"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1 = new QPushButton(QCoreApplication::translate("ViewAVI", "&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Buttons in a QDialog are auto-default, so Return in the number box would also press one of
    // them. With this off for both, Return only applies the number.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QCoreApplication::translate("ViewAVI", "&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

    connect(Slider1, &QSlider::valueChanged, this, &ViewAVI::Slider1_Change);
    connect(Text1, &QLineEdit::returnPressed, this, &ViewAVI::Text1_Enter);
    connect(Command1, &QPushButton::clicked, this, &ViewAVI::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ViewAVI::Command2_Click);

    auto* frameRow = new QHBoxLayout;
    frameRow->addWidget(Slider1, 1);
    frameRow->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label1, 1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to its layout's size hint, so it resizes itself if the total written into
    // Label1 by Form_Load needs more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(AviViewPort);
    layout->addLayout(frameRow);
    layout->addLayout(buttons);
}

} // namespace murivista
