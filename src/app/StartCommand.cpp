/*
 * Carries out the command this process was started with on its own TaskBar, by direct calls
 * instead of a request to another process. Change, Settings and Set act here; the other kinds do
 * nothing.
 */
#include "app/StartCommand.h"

#include "app/RemoteCommand.h"
#include "tray/TaskBar.h"

#include <QCoreApplication>
#include <cstdio>

namespace murivista {

bool RunStartCommand(TaskBar& agent, const CommandLine& command) {
    switch (command.remote) {
    case CommandLine::Remote::Change:
        agent.mnuChangeTo_Click();
        break;
    case CommandLine::Remote::Settings:
        agent.WSetup_Click();
        break;
    case CommandLine::Remote::Set:
        // A refusal is only printed; it does not change the result, so the agent keeps running.
        if (const std::optional<QString> refusal =
                agent.SetWallpaper(AgentCommandFor(command).file)) {
            std::fprintf(stderr, "murivista: %s\n", qPrintable(*refusal));
        }
        break;
    case CommandLine::Remote::None:
    case CommandLine::Remote::Quit:
    case CommandLine::Remote::Previous:
    case CommandLine::Remote::Pause:
    case CommandLine::Remote::Resume:
    case CommandLine::Remote::Current:
        break;
    }
    return !agent.Ended();
}

} // namespace murivista
