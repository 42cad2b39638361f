/*
 * Runs RunFirstRun on a home with and without a settings file. Without one it writes the defaults,
 * shows the welcome and then calls the function that shows the options; with one it does nothing
 * and returns false.
 */
#include "engine/FirstRun.h"
#include "engine/ProgramFiles.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

Message WelcomeMessage() {
    return {QStringLiteral("You have not run this program before. You will now be taken into the "
                           "options screen. If you press cancel on the next screen, the defaults "
                           "will be assumed"),
            QStringLiteral("Welcome To Murivista"), MessageIcon::Information, MessageButtons::Ok};
}

} // namespace

TEST(FirstRun, WritesDefaultsGreetsAndShowsTheOptions) {
    TestProgram t;
    t.prompter.ExpectMessage(WelcomeMessage());
    int optionsShown = 0;
    bool settingsReadBeforeOptions = false;
    const bool first = RunFirstRun(t.program(), [&] {
        ++optionsShown;
        // The defaults must already be loaded when the options appear, so this is checked inside
        // the callback and not after the call.
        settingsReadBeforeOptions = t.program().settings().ChangeInterval == 60;
        EXPECT_EQ(t.prompter.Messages().size(), 1) << "the welcome comes first";
    });
    EXPECT_TRUE(first);
    EXPECT_EQ(optionsShown, 1);
    EXPECT_TRUE(settingsReadBeforeOptions);
    // Cancel in the dialog saves nothing: the defaults stay in the file.
    const QList<QByteArray> lines = t.ReadHomeFile(files::Settings).split('\n');
    // Splitting at the line feed leaves the carriage return on the lines, hence the "\r" in the
    // values below.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[7], QByteArray("60\r"));
    EXPECT_EQ(lines[21], QByteArray("NOC\r"));
}

TEST(FirstRun, NothingHappensWhenTheSettingsFileExists) {
    TestProgram t;
    // One short line is enough: the file's existence decides, not its completeness, and its bytes
    // stay untouched.
    t.WriteHomeFile(files::Settings, "0\r\n");
    bool optionsShown = false;
    EXPECT_FALSE(RunFirstRun(t.program(), [&] { optionsShown = true; }));
    EXPECT_FALSE(optionsShown);
    EXPECT_EQ(t.ReadHomeFile(files::Settings), QByteArray("0\r\n"));
}
