// The controls of the properties dialog and where they sit; what they do is
// in Properties.cpp.
#include "platform/widgets/FixedDialog.h"
#include "platform/widgets/ImagingView.h"
#include "window/Properties.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace murivista {

namespace {

constexpr QSize kPictureSize{240, 180};
constexpr int kDetailLines = 4;

} // namespace

// Ownership runs downwards: the picture view and label belong to the frame, the frame to the tab
// page, and the tabs and button to the dialog through its outer layout. Form_Load fills these
// controls, so this has to run first, as the constructor sees to.
void Properties::BuildControls() {
    setWindowTitle(QCoreApplication::translate("Properties", "Properties"));
    setWindowFlags(kFixedDialogFlags);

    Frame1 = new QGroupBox;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PropImage = new ImagingView(Frame1);
    PropImage->setObjectName(QStringLiteral("PropImage"));
    // The size is fixed whatever picture is loaded. When Form_Load hides the view, the layout
    // leaves its space out and the dialog becomes shorter.
    PropImage->setFixedSize(kPictureSize);
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Fixed pitch, so that the values line up.
    Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for four lines is kept even while the label is empty, as it is when Form_Load returns
    // early for an unreadable file.
    Label1->setMinimumHeight(Label1->fontMetrics().lineSpacing() * kDetailLines);
    // A lower bound only, since longer text still widens the label. It is measured in the fixed
    // font set above and on the translated text, so the font has to be set first.
    Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(
        QCoreApplication::translate("Properties", "Colours: 16.7M")));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user mark the details with the mouse and copy them.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(PropImage, 0, Qt::AlignHCenter);
    frameLayout->addWidget(Label1);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(Frame1);
    TabStrip1 = new QTabWidget;
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(page, QCoreApplication::translate("Properties", "&General"));
    TabStrip1->setAccessibleName(QCoreApplication::translate("Properties", "Picture properties"));

    // The one button answers both Enter and Esc.
    Command1 = new QPushButton(QCoreApplication::translate("Properties", "&Ok"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Properties::Command1_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(TabStrip1);
    layout->addLayout(buttons);
}

} // namespace murivista
