/*
 * Exercises the options dialog's monitor controls against a real program state and a temporary
 * home. Each test sets what the desktop supports or what the program remembers, opens the dialog,
 * which loads its controls from there, and presses OK through Command1_Click. The outcome is then
 * read both from memory and from the monitors file, which is kept apart from config.cfg.
 */
#include "dialogs/OptionsFixture.h"
#include "engine/MonitorSettings.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

namespace murivista::test {
namespace {

class OptionsMonitorsTest : public OptionsTest {
protected:
    std::unique_ptr<Options> OpenOnMonitors() {
        auto dialog = Open();
        Find<QTabBar>(*dialog, "TabStrip1")->setCurrentIndex(5);
        return dialog;
    }
    QRadioButton* Mode(Options& dialog, const char* name) {
        return Find<QRadioButton>(dialog, name);
    }
};

TEST_F(OptionsMonitorsTest, OkWritesTheChosenModeToMonitorsCfg) {
    t.desktop.placesPerMonitor = true;
    const struct {
        const char* mode;
        bool matchShape;
        MonitorSettings written;
    } cases[] = {
        {"monOwn", true, {MonitorMode::OwnPicture, true}},
        // Matching shapes goes with a picture for each monitor; it is kept.
        {"monSpan", true, {MonitorMode::Span, true}},
        {"monOwn", false, {MonitorMode::OwnPicture, false}},
        {"monSame", false, {MonitorMode::SamePicture, false}},
    };
    // The rows share one program, so each starts from what the row before it saved. Row two finds
    // the shape box ticked by row one but greyed, and true must survive; row three unticks it, and
    // row four inherits false.
    for (const auto& c : cases) {
        auto dialog = OpenOnMonitors();
        Mode(*dialog, c.mode)->click();
        QCheckBox* shape = Box(*dialog, "monShape");
        EXPECT_EQ(shape->isEnabled(), std::string(c.mode) == "monOwn") << c.mode;
        if (shape->isEnabled() && shape->isChecked() != c.matchShape) {
            // A click toggles, so it is made only when the box differs from the wanted value.
            shape->click();
        }
        dialog->Command1_Click();
        EXPECT_EQ(program().monitorSettings(), c.written) << c.mode;
        EXPECT_EQ(ReadMonitorSettings(program().Home()), c.written) << c.mode;
        EXPECT_TRUE(Find<QLabel>(*dialog, "monNote")->isHidden());
        // The dialog opens again on what was written.
        auto again = OpenOnMonitors();
        EXPECT_TRUE(Mode(*again, c.mode)->isChecked()) << c.mode;
        EXPECT_EQ(Box(*again, "monShape")->isChecked(), c.matchShape) << c.mode;
    }
    // A final line break leaves an empty 26th piece after the split, and a null QString equals an
    // empty one, so the check passes with or without that break.
    EXPECT_EQ(SettingsLine(26), QString()) << "config.cfg keeps its 25 lines";
}

TEST_F(OptionsMonitorsTest, UnchangedSettingsWriteNoMonitorsCfg) {
    t.desktop.placesPerMonitor = true;
    auto dialog = OpenOnMonitors();
    EXPECT_TRUE(Mode(*dialog, "monSame")->isChecked());
    dialog->Command1_Click();
    EXPECT_FALSE(t.HomeFileExists(files::MonitorSettings));
}

TEST_F(OptionsMonitorsTest, ADesktopOfOnePictureSaysSoAndKeepsTheSettings) {
    // Set in memory only, so a monitors file found after OK could only have come from the dialog.
    program().monitorSettings() = {MonitorMode::OwnPicture, true};
    auto dialog = OpenOnMonitors();
    EXPECT_FALSE(Find<QLabel>(*dialog, "monNote")->isHidden());
    for (const char* name : {"monSame", "monOwn", "monSpan"}) {
        EXPECT_FALSE(Mode(*dialog, name)->isEnabled()) << name;
    }
    EXPECT_FALSE(Box(*dialog, "monShape")->isEnabled());
    EXPECT_TRUE(Mode(*dialog, "monOwn")->isChecked());
    dialog->Command1_Click();
    EXPECT_EQ(program().monitorSettings(), (MonitorSettings{MonitorMode::OwnPicture, true}));
    EXPECT_FALSE(t.HomeFileExists(files::MonitorSettings));
}

} // namespace
} // namespace murivista::test
