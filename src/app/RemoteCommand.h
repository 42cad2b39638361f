#pragma once

#include "app/CommandLine.h"
#include "tray/AgentRequest.h"

#include <optional>

namespace murivista {

// What the command line asks of the agent; a relative file of --set is made
// absolute, as the agent runs elsewhere.
AgentCommand AgentCommandFor(const CommandLine& command);

// A later start while an agent runs for the home: hands the command (a plain
// start asks for the library window) to it, prints what it answers and why
// it refused. The exit status of this start.
int SendToRunningAgent(const QString& homePath, const CommandLine& command);

// The same without taking the home's lock even for a moment (it could keep
// an agent that starts meanwhile from starting): no agent answering means
// none runs.
int SendToAgentIfRunning(const QString& homePath, const CommandLine& command);
// A command that only talks to a running agent (StartsNoAgent), for the
// home the command line names: needs no display and leaves every file alone.
int RunAgentCommand(const CommandLine& command);
// The same, empty when no agent listens.
std::optional<int> TrySendingToRunningAgent(const QString& homePath, const CommandLine& command);

// What a start that asked the agent without Qt was replied, told as any
// reply is; the exit status of this start.
int TellAnswer(const CommandLine& command, const AgentReply& reply);

// A start that found no agent running: a command that starts none ends here
// with its status; empty when this start becomes the agent.
std::optional<int> WithoutRunningAgent(CommandLine::Remote remote);

// A start while an agent runs for its home hands its command (a plain start
// asks for the library window) to it, without taking the home's lock; empty
// when none answered.
std::optional<int> HandToRunningAgent(const CommandLine& command);

} // namespace murivista
