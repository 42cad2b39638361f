/*
 * Turns the command line of a later start into a request to the agent already running for a home,
 * and the agent's reply into printed text and an exit status. Requests go out through
 * SingleInstance::AskRunningAgent, and replies end in Answered, which maps them to stdout with
 * status 0 or stderr with status 1. The senders differ in what they make of NoAnswer:
 * SendToRunningAgent reports it as a failure, while TrySendingToRunningAgent returns an empty
 * optional so that its caller can decide.
 */
#include "app/RemoteCommand.h"

#include "platform/HomeDirectory.h"
#include "tray/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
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
    case CommandLine::Remote::Previous:
        return AgentRequest::PreviousWallpaper;
    case CommandLine::Remote::Pause:
        return AgentRequest::Pause;
    case CommandLine::Remote::Resume:
        return AgentRequest::Resume;
    case CommandLine::Remote::Set:
        return AgentRequest::SetWallpaper;
    case CommandLine::Remote::Current:
        return AgentRequest::Current;
    case CommandLine::Remote::None:
    case CommandLine::Remote::Settings:
        break;
    }
    // Settings has no request of its own, so it brings up the library window just as a plain start
    // does.
    return AgentRequest::OpenLibraryWindow;
}

// The agent holds the home's lock until its unloading is done.
bool WaitForAgentToEnd(const QString& homePath) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kQuitTimeoutMs) {
        // Each round tries the claim with a fresh probe. Any result but Claimed, a failed claim
        // included, counts as still running, so the wait gives up after 20000 ms, at most 200
        // rounds of 100 ms.
        SingleInstance probe(homePath);
        if (probe.ClaimHome() == SingleInstance::Claim::Claimed) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

int Refused(const QString& why) {
    std::fprintf(stderr, "murivista: %s\n", qPrintable(why));
    return 1;
}

} // namespace

// What this start prints of the agent's reply, and its exit status.
int Answered(const QString& homePath, const CommandLine& command, const AgentReply& reply);

AgentCommand AgentCommandFor(const CommandLine& command) {
    // A relative file is resolved against this process's working directory: a.jpg given in
    // /pictures becomes /pictures/a.jpg. An empty one stays empty.
    return {RequestFor(command.remote),
            command.file.isEmpty() ? QString() : QFileInfo(command.file).absoluteFilePath()};
}

int SendToRunningAgent(const QString& homePath, const CommandLine& command) {
    return Answered(homePath, command,
                    SingleInstance::AskRunningAgent(homePath, AgentCommandFor(command)));
}

std::optional<int> TrySendingToRunningAgent(const QString& homePath, const CommandLine& command) {
    const AgentReply reply = SingleInstance::AskRunningAgent(homePath, AgentCommandFor(command));
    // Only NoAnswer comes back empty. Silent goes on to Answered and ends with status 1, so the
    // caller does not take the home for free.
    if (reply.answer == AgentAnswer::NoAnswer) {
        return std::nullopt;
    }
    return Answered(homePath, command, reply);
}

int SendToAgentIfRunning(const QString& homePath, const CommandLine& command) {
    if (const std::optional<int> sent = TrySendingToRunningAgent(homePath, command)) {
        return *sent;
    }
    return Refused(QCoreApplication::translate("RemoteCommand", "Murivista is not running"));
}

int Answered(const QString& homePath, const CommandLine& command, const AgentReply& reply) {
    switch (reply.answer) {
    case AgentAnswer::Accepted:
        // Accepted only means that the agent took the request. Waiting for the lock lets whoever
        // runs the next command find the home free; on a timeout the reply's text is not printed.
        if (command.remote == CommandLine::Remote::Quit && !WaitForAgentToEnd(homePath)) {
            return Refused(QCoreApplication::translate(
                "RemoteCommand", "Murivista did not end; its library window may be busy"));
        }
        if (!reply.text.isEmpty()) {
            std::printf("%s\n", qPrintable(reply.text));
        }
        return 0;
    case AgentAnswer::Refused:
        return Refused(reply.text.isEmpty() ? QCoreApplication::translate(
                                                  "RemoteCommand", "Murivista refused the command")
                                            : reply.text);
    case AgentAnswer::OtherUser:
        return Refused(
            QCoreApplication::translate("RemoteCommand",
                                        "the Murivista answering on %1 belongs to another user; "
                                        "nothing was sent to it")
                .arg(reply.text));
    // NoAnswer cannot come from TrySendingToRunningAgent, which filters it out; from
    // SendToRunningAgent it means that the home is held and yet nobody replied.
    case AgentAnswer::NoAnswer:
    case AgentAnswer::Silent:
        break;
    }
    return Refused(QCoreApplication::translate("RemoteCommand",
                                               "another Murivista uses %1 but does not answer")
                       .arg(homePath));
}

QString HomeOf(const CommandLine& command) {
    return ChooseHomeDirectory(
        HomeChoiceInputsFromEnvironment(command.home, QCoreApplication::applicationDirPath()));
}

int RunAgentCommand(const CommandLine& command) {
    return SendToAgentIfRunning(HomeOf(command), command);
}

int TellAnswer(const CommandLine& command, const AgentReply& reply) {
    return Answered(HomeOf(command), command, reply);
}

std::optional<int> HandToRunningAgent(const CommandLine& command) {
    return TrySendingToRunningAgent(HomeOf(command), command);
}

std::optional<int> WithoutRunningAgent(CommandLine::Remote remote) {
    // An empty result lets the caller go on to become the agent; a value ends this start with
    // status 1.
    if (!StartsNoAgent(remote)) {
        return std::nullopt;
    }
    return Refused(QCoreApplication::translate("RemoteCommand", "Murivista is not running"));
}

} // namespace murivista
