/*
 * Sets up the settings on a run that finds no settings file, then leads the user to the options.
 * The file's existence is the sole mark of an earlier run.
 */
#include "engine/FirstRun.h"

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFile>

namespace murivista {

bool RunFirstRun(Program& program, const std::function<void()>& showOptionsDialog) {
    if (QFile::exists(program.HomeFile(files::Settings))) {
        return false;
    }
    // The defaults are written and read back before the dialog opens, so it starts from loaded
    // settings.
    WriteDefaultSettings(program);
    ReadSettings(program);
    ShowMessage(program.prompter(),
                QCoreApplication::translate(
                    "FirstRun", "You have not run this program before. You will now be taken into "
                                "the options screen. If you press cancel on the next screen, the "
                                "defaults will be assumed"),
                QCoreApplication::translate("FirstRun", "Welcome To Murivista"),
                MessageIcon::Information);
    showOptionsDialog();
    return true;
}

} // namespace murivista
