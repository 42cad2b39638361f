#include "app/Startup.h"

#include "engine/FirstRun.h"
#include "engine/Program.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "platform/DesktopSettings.h"
#include "platform/EventPump.h"
#include "platform/ProgramEnd.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "platform/TickTimer.h"
#include "platform/widgets/WidgetPrompter.h"

#include <QApplication>
#include <cstdio>

namespace murivista {

namespace {

// Until the wallpaper backends exist, a change is refused and sounds are
// silent.
class NoDesktop final : public DesktopSettings, public ScreenInfo, public SoundPlayer {
public:
    void SetRegistryString(const QString&, const QString&, const QString&,
                           const QString&) override {}
    int SystemParametersInfo(int, int, const QString&, int) override { return 0; }
    QSize PrimaryScreenSize() const override { return QSize(1024, 768); }
    void PlaySoundAsync(const QString&) override {}
};

} // namespace

int RunProgram(const CommandLine& command) {
    const QString homePath = ChooseHomeDirectory(
        HomeChoiceInputsFromEnvironment(command.home, QApplication::applicationDirPath()));
    if (!EnsureDirectoryExists(homePath)) {
        std::fprintf(stderr, "murivista: cannot create the directory %s\n", qPrintable(homePath));
        return 1;
    }
    WidgetPrompter prompter;
    QtEventPump pump;
    SystemClock clock;
    MixingRandomSource random;
    QtTickTimer timer([] {});
    ProcessEnd end;
    NoDesktop desktop;
    Program program(HomeDirectory(homePath),
                    Services{prompter, pump, clock, random, timer, end, desktop, desktop, desktop});

    program.flags().InTray = true;
    MakeThumbnailDir(program.Home());
    LoadLibrary(program);
    // The options dialog is not built yet: the first run keeps the defaults.
    RunFirstRun(program, [] {});
    ReadSettings(program);
    if (program.settings().NoRepeat) {
        LoadShownList(program);
    }
    ChooseNextPicture(program);
    SaveShownList(program);
    return 0;
}

} // namespace murivista
