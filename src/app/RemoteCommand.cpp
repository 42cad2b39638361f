/*
 * Carries a remote command either to the agent that holds the home or, when there is none, into
 * the start that becomes the agent. SendToRunningAgent serves the first case and turns the agent's
 * answer into an exit status. In the second, WithoutRunningAgent must be asked first, as it turns
 * --quit away; RunStartCommand follows once the agent has started up.
 */
#include "app/RemoteCommand.h"

#include "tray/SingleInstance.h"
#include "tray/TaskBar.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace murivista {

namespace {

// Closing the library window may save the library first.
constexpr int kQuitTimeoutMs = 20000;

AgentRequest RequestFor(CommandLine::Remote remote) {
    switch (remote) {
    case CommandLine::Remote::Change:
        return AgentRequest::ChangeWallpaper;
    case CommandLine::Remote::Quit:
        return AgentRequest::Quit;
    // A plain start carries no command and asks for the library window, as --settings does.
    case CommandLine::Remote::None:
    case CommandLine::Remote::Settings:
        break;
    }
    return AgentRequest::OpenLibraryWindow;
}

// The agent holds the home's lock until its unloading is done.
bool WaitForAgentToEnd(const QString& homePath) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kQuitTimeoutMs) {
        // A successful claim is the proof that the agent has let go of the home. With a pause of
        // 100 ms between tries, the limit allows about 200 of them.
        SingleInstance probe(homePath);
        if (probe.ClaimHome() == SingleInstance::Claim::Claimed) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace

int SendToRunningAgent(const QString& homePath, CommandLine::Remote remote) {
    switch (SingleInstance::AskRunningAgent(homePath, RequestFor(remote))) {
    case AgentAnswer::Accepted:
        // Accepted means only that the agent took the request, so --quit also waits for its end;
        // the other commands return at once.
        if (remote == CommandLine::Remote::Quit && !WaitForAgentToEnd(homePath)) {
            std::fprintf(stderr,
                         "murivista: Murivista did not end; its library window may be busy\n");
            return 1;
        }
        return 0;
    case AgentAnswer::Busy:
        std::fprintf(stderr, "murivista: Murivista has a dialog open or is changing the "
                             "wallpaper; try again when it is done\n");
        return 1;
    case AgentAnswer::NoAnswer:
        break;
    }
    std::fprintf(stderr, "murivista: another Murivista uses %s but does not answer\n",
                 qPrintable(homePath));
    return 1;
}

std::optional<int> WithoutRunningAgent(CommandLine::Remote remote) {
    if (remote != CommandLine::Remote::Quit) {
        return std::nullopt;
    }
    std::fprintf(stderr, "murivista: Murivista is not running\n");
    return 1;
}

bool RunStartCommand(TaskBar& agent, CommandLine::Remote remote) {
    switch (remote) {
    case CommandLine::Remote::Change:
        agent.mnuChangeTo_Click();
        break;
    case CommandLine::Remote::Settings:
        agent.WSetup_Click();
        break;
    case CommandLine::Remote::None:
    case CommandLine::Remote::Quit:
        break;
    }
    // Asked after the command, because the command itself may end the program, and the caller must
    // then not enter the event loop.
    return !agent.Ended();
}

} // namespace murivista
