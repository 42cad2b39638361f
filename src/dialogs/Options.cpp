/*
 * Copies the program's settings into the dialog's controls and, on OK, back again. The tables
 * flagBoxes_ and thresholdBoxes_ pair controls with members of Settings, so loading and storing
 * walk the same lists. OK first compares the controls with the old settings to update the running
 * program, then overwrites the settings and writes the file. Monitor settings and starting at
 * login are stored separately, each with its own failure report. Cancel only closes the dialog,
 * since nothing is changed before OK.
 */
#include "dialogs/Options.h"

#include "dialogs/GetDir.h"
#include "dialogs/LibraryWindowView.h"
#include "dialogs/NumericBox.h"
#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailLimit.h"
#include "platform/DesktopSettings.h"
#include "platform/EventPump.h"
#include "platform/NumberConversion.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/TickTimer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace murivista {

// Together with ConvertCtoB this keeps the settings two-valued: the partially checked state is
// never produced here and reads back as false.
Qt::CheckState ConvertBtoC(bool flag) {
    return flag ? Qt::Checked : Qt::Unchecked;
}

bool ConvertCtoB(Qt::CheckState state) {
    return state == Qt::Checked;
}

namespace {

const QString kNumberOfColours = QStringLiteral("NOC");
const QString kBitsPerPixel = QStringLiteral("BPP");

bool Checked(const QCheckBox* box) {
    return ConvertCtoB(box->checkState());
}

// The number a box starts with; an empty box counts as 0.
double BoxNumber(const QLineEdit* box) {
    return LeadingNumber(box->text()).value_or(0);
}

} // namespace

// The controls must exist before LoadFromSettings runs, because it walks the tables and sets the
// controls directly.
Options::Options(Program& program, LibraryWindowView* window, QWidget* parent)
    : QDialog(parent), program_(program), window_(window),
      autostart_(AutostartPlacesFromEnvironment()) {
    BuildControls();
    LoadFromSettings();
}

void Options::LoadFromSettings() {
    const Settings& settings = program_.settings();
    for (const FlagBox& entry : flagBoxes_) {
        entry.box->setCheckState(ConvertBtoC(settings.*entry.flag));
    }
    // The interval is kept in minutes and split for the two boxes: 135 shows as 2 hours and 15
    // minutes. StoreIntoSettings joins them again.
    chngHours->setText(QString::number(settings.ChangeInterval / 60));
    chngMinutes->setText(QString::number(settings.ChangeInterval % 60));
    defSoundDir->setText(settings.DefaultSoundDir);
    defIconDir->setText(settings.DefaultIconDir);
    for (const ThresholdBox& entry : thresholdBoxes_) {
        entry.box->setText(QString::number(settings.*entry.value));
    }
    // The state found now is remembered so that ApplyStartAtLogin can tell whether the user
    // changed it.
    startsAtLogin_ = IsAutostartEnabled(autostart_);
    startAtLogin->setChecked(startsAtLogin_);
    // Any value other than "NOC" selects the other button, so one of the two is chosen even for an
    // unknown text in the settings.
    if (settings.ColourDisplay == kNumberOfColours) {
        NOCOp->setChecked(true);
    } else {
        BPPOp->setChecked(true);
    }
    LoadMonitorSettings();
    // The handlers are called by hand to bring the enabled states and the visible tab into line
    // with the loaded values, whether or not setting a control sent a signal.
    chngOnTimer_Click();
    setWallStyle_Click();
    showRandom_Click();
    TabStrip1_Click();
}

void Options::LoadMonitorSettings() {
    const MonitorSettings& monitors = program_.monitorSettings();
    monSame->setChecked(monitors.Mode == MonitorMode::SamePicture);
    monOwn->setChecked(monitors.Mode == MonitorMode::OwnPicture);
    monSpan->setChecked(monitors.Mode == MonitorMode::Span);
    monShape->setChecked(monitors.MatchShape);
    // Where the desktop takes one picture, the settings stay as they are,
    // for a session that can follow them.
    const bool placed = program_.desktop().PlacesPicturePerMonitor();
    for (QWidget* control : std::initializer_list<QWidget*>{monSame, monOwn, monSpan, monShape}) {
        control->setEnabled(placed);
    }
    monNote->setVisible(!placed);
    // The loop above enables monShape along with the mode buttons; this call then narrows it to
    // the own-picture mode.
    monitorMode_Click();
}

void Options::monitorMode_Click() {
    monShape->setEnabled(monOwn->isChecked() && program_.desktop().PlacesPicturePerMonitor());
}

void Options::StoreMonitorSettings() {
    // Works on a copy, so members without a control here keep their values, and the program's own
    // settings stay unchanged if writing fails.
    MonitorSettings monitors = program_.monitorSettings();
    monitors.Mode = monOwn->isChecked()    ? MonitorMode::OwnPicture
                    : monSpan->isChecked() ? MonitorMode::Span
                                           : MonitorMode::SamePicture;
    monitors.MatchShape = monShape->isChecked();
    if (monitors == program_.monitorSettings()) {
        return; // a home without monitors.cfg keeps none
    }
    const QString path = program_.HomeFile(files::MonitorSettings);
    const SaveResult result = WriteMonitorSettings(program_.Home(), monitors);
    if (!result.ok) {
        ReportSaveFailure(program_.prompter(), path, result.error);
        return;
    }
    program_.monitorSettings() = monitors;
}

void Options::TabStrip1_Click() {
    // Tabs count from 0 and Frame1 from 1, so tab 0 selects Frame1[1]. With no current tab the
    // index is -1, selected becomes 0, and each frame is disabled.
    const int selected = TabStrip1->currentIndex() + 1;
    for (int i = 1; i < int(Frame1.size()); ++i) {
        // Disabling the frames that are not shown also takes their controls out of keyboard use,
        // shortcuts included.
        Frame1[i]->setEnabled(i == selected);
        if (i == selected) {
            frames_->setCurrentWidget(Frame1[i]);
        }
    }
}

void Options::chngOnTimer_Click() {
    const bool enabled = chngOnTimer->checkState() != Qt::Unchecked;
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label10, Label11, Label12, chngHours, chngMinutes}) {
        control->setEnabled(enabled);
    }
}

void Options::setWallStyle_Click() {
    const bool enabled = setWallStyle->checkState() == Qt::Checked;
    // Only slots 3 to 8 of the label array are used, matching the labels' numbers.
    for (int i = 3; i <= 8; ++i) {
        thresholdLabels_[i]->setEnabled(enabled);
    }
    for (const ThresholdBox& entry : thresholdBoxes_) {
        entry.box->setEnabled(enabled);
    }
}

void Options::showRandom_Click() {
    // Never-repeat applies to random order only.
    noRepeat->setEnabled(showRandom->checkState() != Qt::Checked);
}

void Options::Command3_Click() {
    // Cancelling the picker returns the text passed in if it is an existing directory; otherwise
    // the result is empty and the box is cleared.
    defSoundDir->setText(GetDirectory(defSoundDir->text().trimmed(), this));
}

void Options::Command4_Click() {
    defIconDir->setText(GetDirectory(defIconDir->text().trimmed(), this));
}

// The order matters. CheckChanged finds what changed by comparing controls with settings, so it
// must run before StoreIntoSettings makes them equal, and WriteSettings needs the stored values.
void Options::Command1_Click() {
    CheckChanged();
    // A history that does not fit the library ends the program; nothing
    // more is written.
    if (program_.end().Requested()) {
        reject();
        return;
    }
    StoreIntoSettings();
    WriteSettings(program_);
    StoreMonitorSettings();
    ApplyStartAtLogin();
    program_.pump().DoEvents();
    accept();
}

void Options::Command2_Click() {
    reject();
}

void Options::CheckChanged() {
    Settings& settings = program_.settings();
    if (!program_.flags().InTray) {
        ApplyToLibraryWindow();
    }
    // ChangeOnTimer itself is stored later, in StoreIntoSettings. Changing only the hours or
    // minutes leaves the tick count and the timer alone.
    if (Checked(chngOnTimer) != settings.ChangeOnTimer) {
        program_.flags().TickCount = 0;
        program_.timer().SetInterval(Checked(chngOnTimer) ? kTickIntervalMs : 0);
    }
}

// Runs only while the InTray flag is off. window_ may still be null, so each use of it is guarded.
void Options::ApplyToLibraryWindow() {
    Settings& settings = program_.settings();
    if (Checked(showBigInMain) != settings.ShowLargeInMain && window_) {
        window_->SetLargePictureVisible(Checked(showBigInMain));
    }
    if (Checked(showScaled) != settings.ShowScaled) {
        // Stored ahead of StoreIntoSettings because the redisplay draws with the program's current
        // settings. LoadThumbnails below is set early for the same reason, before the library is
        // read again.
        settings.ShowScaled = Checked(showScaled);
        if (program_.library().FolderCount() > 0 && window_) {
            window_->RedisplaySelectedNode();
        }
    }
    if (Checked(LoadThumbnails) != settings.LoadThumbnails) {
        settings.LoadThumbnails = Checked(LoadThumbnails);
        if (window_) {
            window_->ReloadLibrary();
        } else {
            // Without a window to do the reload, the library is read directly, so the change of
            // thumbnail setting still takes effect.
            LoadLibrary(program_);
        }
    }
    // Only switching the option on loads the list; leaving it on or switching it off does not.
    if (Checked(noRepeat) && !settings.NoRepeat) {
        LoadShownList(program_);
    }
}

void Options::StoreIntoSettings() {
    Settings& settings = program_.settings();
    for (const FlagBox& entry : flagBoxes_) {
        settings.*entry.flag = Checked(entry.box);
    }
    // Must follow the loop above, which has just stored the check box: a library with more
    // pictures than the limit turns thumbnail loading off whatever the user ticked.
    if (program_.library().CountPictures() > kMaxLoadedThumbnails) {
        settings.LoadThumbnails = false;
    }
    // An hours box of 1 and a minutes box of 30 give 90; an empty box counts as 0. If the
    // conversion yields no number, the old interval stays. The thresholds below keep their old
    // values in the same way.
    settings.ChangeInterval = RoundToInt32(BoxNumber(chngHours) * 60 + BoxNumber(chngMinutes))
                                  .value_or(settings.ChangeInterval);
    settings.DefaultSoundDir = defSoundDir->text();
    settings.DefaultIconDir = defIconDir->text();
    for (const ThresholdBox& entry : thresholdBoxes_) {
        settings.*entry.value = RoundToInt16(BoxNumber(entry.box)).value_or(settings.*entry.value);
    }
    settings.ColourDisplay = NOCOp->isChecked() ? kNumberOfColours : kBitsPerPixel;
}

void Options::ApplyStartAtLogin() {
    // Compares with the state read when the dialog opened, so an untouched box writes nothing to
    // the desktop's autostart entries.
    if (startAtLogin->isChecked() == startsAtLogin_) {
        return;
    }
    const SaveResult result = SetAutostartEnabled(autostart_, startAtLogin->isChecked(),
                                                  QCoreApplication::applicationFilePath());
    if (!result.ok) {
        ReportSaveFailure(program_.prompter(), autostart_.UserEntry(), result.error);
    }
}

void ShowOptionsDialog(Program& program, LibraryWindowView* window, QWidget* parent) {
    // The dialog lives only for this call, so the library window pointer has to stay valid just
    // until exec returns.
    Options dialog(program, window, parent);
    dialog.exec();
}

} // namespace murivista
