// The controls of the options dialog and where they sit; what they do is in
// Options.cpp.
#include "dialogs/NumericBox.h"
#include "dialogs/Options.h"
#include "engine/Program.h"
#include "engine/Settings.h"
#include "platform/DesktopSettings.h"
#include "platform/widgets/FixedDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace murivista {

namespace {

constexpr int kNumberBoxWidth = 56;
constexpr qint64 MaxHours = 200;
constexpr qint64 MaxMinutes = 59;

// Captions are only marked for translation here and are translated when BuildControls adds the
// tabs, since a constexpr table is fixed before a translator can be installed. Entry 0 belongs to
// Frame1[1], so the order must follow the frames.
struct TabText {
    const char* caption;
    const char* key;
};

// The keys are kept as they were always spelled; nothing reads them.
constexpr std::array<TabText, 6> Tabs = {{
    {QT_TRANSLATE_NOOP("Options", "&General"), "tabGeneral"},
    {QT_TRANSLATE_NOOP("Options", "&Directories"), "tabDiretories"},
    {QT_TRANSLATE_NOOP("Options", "Image &Adding"), "tabImageAdding"},
    {QT_TRANSLATE_NOOP("Options", "&Image Display"), "tabImageDisplay"},
    {QT_TRANSLATE_NOOP("Options", "Image P&roperties"), "tabImageProperties"},
    {QT_TRANSLATE_NOOP("Options", "M&ultiple Monitors"), "tabMonitors"},
}};

// Hands the same pointer back with its own type, so a control can be created, named and assigned
// in one expression.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The index becomes part of the object name, so 4 gives "Frame1_4". The temporary byte array lives
// until the end of the full expression, long enough for Named to turn it into a QString.
QFrame* NewFrame(int index) {
    return Named(new QFrame, QStringLiteral("Frame1_%1").arg(index).toLatin1().constData());
}

} // namespace

QLabel* Options::NewLabel(const char* name, const QString& caption) {
    return Named(new QLabel(caption), name);
}

// Besides making the box, pairs it in flagBoxes_ with the Settings member it stands for. A check
// box made directly with new, such as startAtLogin or monShape, is not in that list, so code that
// walks the list does not reach it.
QCheckBox* Options::AddFlagBox(const char* name, const QString& caption, bool Settings::*flag) {
    QCheckBox* box = Named(new QCheckBox(caption), name);
    flagBoxes_.push_back({box, flag});
    return box;
}

// Makes a number box whose upper limit follows the primary screen, and pairs it with its Settings
// member in thresholdBoxes_. On a 1920 by 1080 screen the limit is 1920 when `width` is true and
// 1080 otherwise.
NumericBox* Options::AddThresholdBox(const char* name, qint16 Settings::*value, bool width) {
    ScreenInfo& screen = program_.screen();
    // The limit is a function, so the screen size is read when the limit is asked for, not when
    // the dialog is built. The screen is held by reference and must outlive the box; `width` is
    // copied because the parameter is gone by then.
    auto limit = [&screen, width]() -> qint64 {
        const QSize size = screen.PrimaryScreenSize();
        return width ? size.width() : size.height();
    };
    NumericBox* box = Named(new NumericBox(limit), name);
    box->setFixedWidth(kNumberBoxWidth);
    thresholdBoxes_.push_back({box, value});
    return box;
}

void Options::BuildControls() {
    setWindowTitle(QCoreApplication::translate("Options", "Options"));
    setWindowFlags(kFixedDialogFlags);

    TabStrip1 = Named(new QTabBar, "TabStrip1");
    frames_ = new QStackedWidget;
    Frame1[1] = BuildGeneralFrame();
    Frame1[2] = BuildDirectoriesFrame();
    Frame1[3] = BuildImageAddingFrame();
    Frame1[4] = BuildImageDisplayFrame();
    Frame1[5] = BuildImagePropertiesFrame();
    Frame1[6] = BuildMonitorsFrame();
    // Frame1 is filled from 1, while Tabs, the tab bar and the stack count from 0: Frame1[4] goes
    // with Tabs[3], tab 3 and page 3. Adding tab and page in the same pass keeps their indexes
    // equal. With more than seven slots in Frame1, Tabs[i - 1] would run past its six entries.
    for (int i = 1; i < int(Frame1.size()); ++i) {
        const int tab =
            TabStrip1->addTab(QCoreApplication::translate("Options", Tabs[i - 1].caption));
        TabStrip1->setTabData(tab, QString::fromLatin1(Tabs[i - 1].key));
        Frame1[i]->setFrameShape(QFrame::StyledPanel);
        frames_->addWidget(Frame1[i]);
    }

    auto* Command1 =
        Named(new QPushButton(QCoreApplication::translate("Options", "&OK")), "Command1");
    auto* Command2 =
        Named(new QPushButton(QCoreApplication::translate("Options", "&Cancel")), "Command2");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(Command1, QDialogButtonBox::AcceptRole);
    buttons->addButton(Command2, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    // Keeps the dialog at its layout's preferred size. The stack asks for the room its largest
    // page needs, so the dialog does not change size when the user switches tabs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(0);
    layout->addWidget(TabStrip1);
    layout->addWidget(frames_);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // Made default only once inside the dialog: the dialog then gives the
    // default back to OK whenever the focus leaves another button.
    Command1->setDefault(true);

    // Connected after the tabs exist: adding the first tab makes it current and emits
    // currentChanged, which would otherwise call TabStrip1_Click in the middle of the building.
    connect(TabStrip1, &QTabBar::currentChanged, this, &Options::TabStrip1_Click);
    connect(Command1, &QPushButton::clicked, this, &Options::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Options::Command2_Click);
}

// The five flag boxes are tied to Settings members through AddFlagBox; the two interval boxes and
// startAtLogin are not tied to one here.
QFrame* Options::BuildGeneralFrame() {
    QFrame* frame = NewFrame(1);
    opPlaySounds =
        AddFlagBox("opPlaySounds", QCoreApplication::translate("Options", "&Play Sounds"),
                   &Settings::PlaySounds);
    ShowDelete =
        AddFlagBox("ShowDelete", QCoreApplication::translate("Options", "D&elete Confirmation"),
                   &Settings::ConfirmDelete);
    LoadThumbnails = AddFlagBox(
        "LoadThumbnails", QCoreApplication::translate("Options", "&Load Thumbnails In Settings"),
        &Settings::LoadThumbnails);
    startupChange = AddFlagBox("startupChange",
                               QCoreApplication::translate("Options", "&New Backdrop On Startup"),
                               &Settings::ChangeOnStartup);
    chngOnTimer =
        AddFlagBox("chngOnTimer", QCoreApplication::translate("Options", "Change On &Timer"),
                   &Settings::ChangeOnTimer);
    Label10 = NewLabel("Label10", QCoreApplication::translate("Options", "Every"));
    Label11 = NewLabel("Label11", QCoreApplication::translate("Options", "&Hours"));
    Label12 = NewLabel("Label12", QCoreApplication::translate("Options", "&Minutes"));
    chngHours = Named(new NumericBox([] { return MaxHours; }), "chngHours");
    chngMinutes = Named(new NumericBox([] { return MaxMinutes; }), "chngMinutes");
    chngHours->setFixedWidth(kNumberBoxWidth);
    chngMinutes->setFixedWidth(kNumberBoxWidth);
    // These labels stand after their boxes. The buddy makes Alt with the underlined letter of the
    // caption move the focus to the number box.
    Label11->setBuddy(chngHours);
    Label12->setBuddy(chngMinutes);
    startAtLogin = Named(
        new QCheckBox(QCoreApplication::translate("Options", "&Start Murivista When I Log In")),
        "startAtLogin");

    auto* interval = new QHBoxLayout;
    interval->setContentsMargins(24, 0, 0, 0);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{Label10, chngHours, Label11, chngMinutes, Label12}) {
        interval->addWidget(widget);
    }
    interval->addStretch();
    auto* layout = new QVBoxLayout(frame);
    for (QWidget* box : std::initializer_list<QWidget*>{opPlaySounds, ShowDelete, LoadThumbnails,
                                                        startupChange, chngOnTimer}) {
        layout->addWidget(box);
    }
    layout->addLayout(interval);
    layout->addWidget(startAtLogin);
    layout->addStretch();
    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // from code does not run chngOnTimer_Click.
    connect(chngOnTimer, &QCheckBox::clicked, this, &Options::chngOnTimer_Click);
    return frame;
}

// Each directory takes two grid rows: its label across both columns, then the path with its "..."
// button beside it. Row 4 stays empty and takes the spare height.
QFrame* Options::BuildDirectoriesFrame() {
    QFrame* frame = NewFrame(2);
    defSoundDir = Named(new QLineEdit, "defSoundDir");
    defIconDir = Named(new QLineEdit, "defIconDir");
    auto* Command3 = Named(new QPushButton(QStringLiteral("...")), "Command3");
    auto* Command4 = Named(new QPushButton(QStringLiteral("...")), "Command4");
    QLabel* Label1 =
        NewLabel("Label1", QCoreApplication::translate("Options", "Default &Sound Directory"));
    QLabel* Label2 =
        NewLabel("Label2", QCoreApplication::translate("Options", "Default Icon Sa&ve Directory"));
    Label1->setBuddy(defSoundDir);
    Label2->setBuddy(defIconDir);
    // Both buttons show just "...", so the accessible names are what tells a screen reader user
    // which directory each one picks.
    Command3->setAccessibleName(
        QCoreApplication::translate("Options", "Choose default sound directory"));
    Command4->setAccessibleName(
        QCoreApplication::translate("Options", "Choose default icon save directory"));
    auto* layout = new QGridLayout(frame);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(defSoundDir, 1, 0);
    layout->addWidget(Command3, 1, 1);
    layout->addWidget(Label2, 2, 0, 1, 2);
    layout->addWidget(defIconDir, 3, 0);
    layout->addWidget(Command4, 3, 1);
    layout->setRowStretch(4, 1);
    // Changed only through the directory picker.
    for (QLineEdit* box : {defSoundDir, defIconDir}) {
        box->setEnabled(false);
        box->setMinimumWidth(260);
    }
    for (QPushButton* button : {Command3, Command4}) {
        // Push buttons in a dialog are auto-default and would take the default from OK while they
        // have the focus. With that turned off, Enter still presses OK.
        button->setAutoDefault(false);
        button->setFixedWidth(32);
    }
    connect(Command3, &QPushButton::clicked, this, &Options::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Options::Command4_Click);
    return frame;
}

QFrame* Options::BuildImageAddingFrame() {
    QFrame* frame = NewFrame(3);
    setWallStyle =
        AddFlagBox("setWallStyle",
                   QCoreApplication::translate("Options", "Automatically &Set Wallpaper Style"),
                   &Settings::AutoStyle);
    // One row of the grid as data: two labels, two boxes and the Settings members the boxes stand
    // for. The member pointers let a single loop build the three rows.
    struct Row {
        const char* label;
        const char* caption;
        const char* xName;
        const char* byLabel;
        const char* yName;
        qint16 Settings::*x;
        qint16 Settings::*y;
    };
    const Row rows[] = {
        {"Label3", QT_TRANSLATE_NOOP("Options", "Centre If Bigger Than"), "CentreX", "Label4",
         "CentreY", &Settings::CentreX, &Settings::CentreY},
        {"Label5", QT_TRANSLATE_NOOP("Options", "Tile If Smaller Than"), "TileX", "Label6", "TileY",
         &Settings::TileX, &Settings::TileY},
        {"Label7", QT_TRANSLATE_NOOP("Options", "Stretch If Bigger Than"), "StretchX", "Label8",
         "StretchY", &Settings::StretchX, &Settings::StretchY},
    };
    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 0, 0, 0);
    // Starts at 3 so that an index in thresholdLabels_ equals the number in the label's object
    // name: the rows fill 3 and 4, then 5 and 6, then 7 and 8. Reordering the rows would break
    // that match.
    int labelNumber = 3;
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows[r];
        QLabel* caption = NewLabel(row.label, QCoreApplication::translate("Options", row.caption));
        QLabel* by = NewLabel(row.byLabel, QStringLiteral("X"));
        thresholdLabels_[labelNumber++] = caption;
        thresholdLabels_[labelNumber++] = by;
        NumericBox* width = AddThresholdBox(row.xName, row.x, true);
        NumericBox* height = AddThresholdBox(row.yName, row.y, false);
        // The captions are not buddies of the boxes and "X" says nothing by itself, so each box is
        // named after its row and its side, as in "Tile If Smaller Than, width".
        width->setAccessibleName(
            QCoreApplication::translate("Options", "%1, width").arg(caption->text()));
        height->setAccessibleName(
            QCoreApplication::translate("Options", "%1, height").arg(caption->text()));
        grid->addWidget(caption, r, 0);
        grid->addWidget(width, r, 1);
        grid->addWidget(by, r, 2);
        grid->addWidget(height, r, 3);
    }
    grid->setColumnStretch(4, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(setWallStyle);
    layout->addLayout(grid);
    layout->addStretch();
    connect(setWallStyle, &QCheckBox::clicked, this, &Options::setWallStyle_Click);
    return frame;
}

QFrame* Options::BuildImageDisplayFrame() {
    QFrame* frame = NewFrame(4);
    dispInMenu = AddFlagBox("dispInMenu",
                            QCoreApplication::translate("Options", "Display Images In &Tray Menu"),
                            &Settings::ShowInTrayMenu);
    showBigInMain = AddFlagBox(
        "showBigInMain", QCoreApplication::translate("Options", "Show &Large Image In Main Screen"),
        &Settings::ShowLargeInMain);
    // Despite the control's name, a tick means in order, not random: both the caption and the
    // ShowInOrder member say so.
    showRandom =
        AddFlagBox("showRandom", QCoreApplication::translate("Options", "Show I&mages In Order"),
                   &Settings::ShowInOrder);
    noRepeat = AddFlagBox("noRepeat",
                          QCoreApplication::translate("Options", "&Never Show Same Image Twice"),
                          &Settings::NoRepeat);
    showScaled = AddFlagBox(
        "showScaled",
        QCoreApplication::translate("Options", "Show Main Image Scal&ed (Stretched Otherwise)"),
        &Settings::ShowScaled);
    auto* layout = new QVBoxLayout(frame);
    for (QWidget* box : std::initializer_list<QWidget*>{dispInMenu, showBigInMain, showRandom,
                                                        noRepeat, showScaled}) {
        layout->addWidget(box);
    }
    layout->addStretch();
    connect(showRandom, &QCheckBox::clicked, this, &Options::showRandom_Click);
    return frame;
}

QFrame* Options::BuildImagePropertiesFrame() {
    QFrame* frame = NewFrame(5);
    showBigInProp =
        AddFlagBox("showBigInProp",
                   QCoreApplication::translate("Options", "Show &Large Image In Property Dialogue"),
                   &Settings::ShowLargeInProperties);
    // Both buttons end up as children of the same frame, and Qt keeps just one radio button
    // checked among siblings, so no button group is needed.
    NOCOp = Named(new QRadioButton(QCoreApplication::translate("Options", "&Number Of Colours")),
                  "NOCOp");
    BPPOp =
        Named(new QRadioButton(QCoreApplication::translate("Options", "&Bits Per Pixel")), "BPPOp");
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(showBigInProp);
    layout->addWidget(
        NewLabel("Label9", QCoreApplication::translate("Options", "Show Number Of Colours In :")));
    layout->addWidget(NOCOp);
    layout->addWidget(BPPOp);
    layout->addStretch();
    return frame;
}

// The three radio buttons exclude one another because they share the frame as parent. monShape is
// a check box and stays outside that choice; its own indented layout places it under monOwn.
QFrame* Options::BuildMonitorsFrame() {
    QFrame* frame = NewFrame(6);
    monSame = Named(
        new QRadioButton(QCoreApplication::translate("Options", "One Picture On &Every Monitor")),
        "monSame");
    monOwn = Named(
        new QRadioButton(QCoreApplication::translate("Options", "A &Picture For Each Monitor")),
        "monOwn");
    monShape = Named(new QCheckBox(QCoreApplication::translate(
                         "Options", "Match Pictures To The Monitor's &Shape")),
                     "monShape");
    monSpan = Named(new QRadioButton(
                        QCoreApplication::translate("Options", "One Picture Across A&ll Monitors")),
                    "monSpan");
    monNote =
        NewLabel("monNote",
                 QCoreApplication::translate("Options", "This desktop shows one picture on every "
                                                        "monitor: it cannot be given a picture for "
                                                        "each monitor or one across them all."));
    // The dialog is held at its preferred size, so this long note on a single line would widen
    // every page; wrapped, it takes height instead.
    monNote->setWordWrap(true);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(monSame);
    layout->addWidget(monOwn);
    auto* shape = new QHBoxLayout;
    shape->setContentsMargins(24, 0, 0, 0);
    shape->addWidget(monShape);
    layout->addLayout(shape);
    layout->addWidget(monSpan);
    layout->addSpacing(8);
    layout->addWidget(monNote);
    layout->addStretch();
    // One slot serves the three modes, and the signal carries just a checked state, not which mode
    // was picked.
    for (QRadioButton* mode : {monSame, monOwn, monSpan}) {
        connect(mode, &QRadioButton::clicked, this, &Options::monitorMode_Click);
    }
    return frame;
}

} // namespace murivista
