#pragma once

#include "platform/AutostartEntry.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace murivista {

class LibraryWindowView;
class NumericBox;
class Program;
struct Settings;

// Flag to check-box state and back; a grey box counts as unchecked.
Qt::CheckState ConvertBtoC(bool flag);
bool ConvertCtoB(Qt::CheckState state);

// The options dialog: edits the settings on five tabs, and on a sixth the
// monitor settings (monitors.cfg, written only when they change). OK applies the
// changes that affect the running program, stores every control and writes
// the settings file; Cancel discards everything. `window` is the open
// library window, or null when it is closed.
class Options final : public QDialog {
    Q_OBJECT
public:
    Options(Program& program, LibraryWindowView* window, QWidget* parent = nullptr);

    void TabStrip1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    struct FlagBox {
        QCheckBox* box;
        bool Settings::*flag;
    };
    struct ThresholdBox {
        NumericBox* box;
        qint16 Settings::*value;
    };

    void BuildControls();
    QFrame* BuildGeneralFrame();
    QFrame* BuildDirectoriesFrame();
    QFrame* BuildImageAddingFrame();
    QFrame* BuildImageDisplayFrame();
    QFrame* BuildImagePropertiesFrame();
    QFrame* BuildMonitorsFrame();
    QCheckBox* AddFlagBox(const char* name, const QString& caption, bool Settings::*flag);
    NumericBox* AddThresholdBox(const char* name, qint16 Settings::*value, bool width);
    QLabel* NewLabel(const char* name, const QString& caption);

    void LoadFromSettings();
    void chngOnTimer_Click();
    void setWallStyle_Click();
    void showRandom_Click();
    void monitorMode_Click();
    void LoadMonitorSettings();
    void StoreMonitorSettings();
    void Command3_Click();
    void Command4_Click();
    void CheckChanged();
    void ApplyToLibraryWindow();
    void StoreIntoSettings();
    void ApplyStartAtLogin();

    Program& program_;
    LibraryWindowView* window_;
    // Starting at login is kept by the desktop, not in the settings file.
    AutostartPlaces autostart_;
    bool startsAtLogin_ = false;
    std::vector<FlagBox> flagBoxes_;
    std::vector<ThresholdBox> thresholdBoxes_;

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* frames_ = nullptr;
    std::array<QFrame*, 7> Frame1{}; // 1-based, slot 0 unused
    QCheckBox* opPlaySounds = nullptr;
    QCheckBox* ShowDelete = nullptr;
    QCheckBox* LoadThumbnails = nullptr;
    QCheckBox* startupChange = nullptr;
    QCheckBox* chngOnTimer = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    NumericBox* chngHours = nullptr;
    NumericBox* chngMinutes = nullptr;
    QCheckBox* startAtLogin = nullptr;
    QLineEdit* defSoundDir = nullptr;
    QLineEdit* defIconDir = nullptr;
    QCheckBox* setWallStyle = nullptr;
    std::array<QLabel*, 9> thresholdLabels_{}; // Label3 to Label8 at 3..8
    QCheckBox* dispInMenu = nullptr;
    QCheckBox* showBigInMain = nullptr;
    QCheckBox* showRandom = nullptr;
    QCheckBox* noRepeat = nullptr;
    QCheckBox* showScaled = nullptr;
    QCheckBox* showBigInProp = nullptr;
    QRadioButton* NOCOp = nullptr;
    QRadioButton* BPPOp = nullptr;
    QRadioButton* monSame = nullptr;
    QRadioButton* monOwn = nullptr;
    QRadioButton* monSpan = nullptr;
    QCheckBox* monShape = nullptr;
    QLabel* monNote = nullptr;
};

// Shows the options dialog modally.
void ShowOptionsDialog(Program& program, LibraryWindowView* window, QWidget* parent = nullptr);

} // namespace murivista
