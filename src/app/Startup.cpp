#include "app/Startup.h"

#include "app/HomeAccess.h"
#include "app/RemoteCommand.h"
#include "app/StartCommand.h"
#include "app/TerminationSignals.h"
#include "dialogs/Options.h"
#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "icon/ProgramIcon.h"
#include "platform/EventPump.h"
#include "platform/HomeDirectory.h"
#include "platform/ProgramEnd.h"
#include "platform/RandomSource.h"
#include "platform/TickTimer.h"
#include "platform/desktop/DesktopFactory.h"
#include "platform/desktop/QtScreenInfo.h"
#include "platform/desktop/QtSoundPlayer.h"
#include "platform/imaging/DecoderTemporaries.h"
#include "platform/widgets/WidgetPrompter.h"
#include "tray/AgentBus.h"
#include "tray/DesktopNotice.h"
#include "tray/QtTrayIcon.h"
#include "tray/SingleInstance.h"
#include "tray/TaskBar.h"
#include "window/LibraryWindow.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace murivista {

namespace {

// One agent per home. A later start hands over to the running one and
// leaves every file alone. Empty when this start is the agent.
std::optional<int> HandOverToRunningAgent(SingleInstance& instance, const QString& homePath,
                                          const CommandLine& command) {
    WidgetPrompter prompter;
    switch (ClaimHomeOrExplain(homePath, instance, prompter)) {
    case SingleInstance::Claim::Claimed:
        return WithoutRunningAgent(command.remote);
    case SingleInstance::Claim::HeldByAnother:
        return SendToRunningAgent(homePath, command);
    case SingleInstance::Claim::Failed:
        break;
    }
    return 1;
}

// The services of a real run, and the agent on them.
int RunAgent(const QString& homePath, bool defaultHome, SingleInstance& instance,
             const CommandLine& command) {
    // First, before any decoder runs and any thread of the program starts;
    // emptied last.
    const DecoderTemporaries decoding(QDir(homePath).filePath(files::DecoderTemporaries));
    WidgetPrompter prompter;
    QtEventPump pump;
    SystemClock clock;
    MixingRandomSource random;
    TaskBar* agent = nullptr;
    QtTickTimer timer(
        [&agent] {
            if (agent) {
                agent->Timer1_Timer();
            }
        },
        TickLengthMs(qEnvironmentVariable("MURIVISTA_TICK_MS")));
    ProgramEnd end;
    QtScreenInfo screen;
    const std::unique_ptr<DesktopSettings> desktop = MakeDesktopSettings(screen);
    QtSoundPlayer sound;
    Program program(HomeDirectory(homePath),
                    Services{prompter, pump, clock, random, timer, end, *desktop, screen, sound});

    QtTrayIcon icon;
    TaskBar taskBar(
        program, icon,
        {[&program] { ShowOptionsDialog(program, nullptr); }, [] { QCoreApplication::exit(0); },
         [](const QString& text) {
             ShowNoticeWithoutWaiting(QDBusConnection::sessionBus(), kAgentCaption, text);
         }});
    agent = &taskBar;
    OnTerminationSignals(taskBar, [&taskBar] { taskBar.SessionEnding(); });
    // Made after the agent, so that it is gone before the agent is.
    LibraryWindow window(program, taskBar);
    taskBar.SetLibraryWindow(&window);
    if (!instance.Listen(
            [&taskBar](const AgentCommand& request, const SingleInstance::Replier& reply) {
                taskBar.Request(request, reply);
            })) {
        std::fprintf(stderr, "murivista: later starts will not find this one: %s\n",
                     qPrintable(instance.ErrorText()));
    }
    AgentBus bus(taskBar);
    // An end asked for during the start has no event loop to wait for. The
    // session bus, whose connection takes round trips, comes after the
    // start-up wallpaper; later starts find the agent on its socket meanwhile.
    bool started = taskBar.StartUp();
    if (started &&
        !bus.Register(QDBusConnection::sessionBus(), AgentBusName(homePath, defaultHome))) {
        std::fprintf(stderr, "murivista: not on the session bus: %s\n",
                     qPrintable(bus.ErrorText()));
    }
    started = started && RunStartCommand(taskBar, command);
    const int result = started ? QApplication::exec() : 0;
    // The session may end the event loop without Exit.
    taskBar.Unload();
    return result;
}

} // namespace

int RunProgram(const CommandLine& command) {
    const HomeChoiceInputs inputs =
        HomeChoiceInputsFromEnvironment(command.home, QApplication::applicationDirPath());
    const QString homePath = ChooseHomeDirectory(inputs);
    SingleInstance instance(homePath);
    if (const std::optional<int> handedOver = HandOverToRunningAgent(instance, homePath, command)) {
        return *handedOver;
    }
    // The agent has no window of its own; closing a dialog must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(kApplicationId);
    return RunAgent(homePath, homePath == DefaultHomeDirectory(inputs), instance, command);
}

} // namespace murivista
