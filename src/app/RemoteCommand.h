#pragma once

#include "app/CommandLine.h"

#include <optional>

namespace murivista {

class TaskBar;

// A later start while an agent runs for the home: hands the command (a plain
// start asks for the library window) to it. The exit status of this start.
int SendToRunningAgent(const QString& homePath, CommandLine::Remote remote);

// A start that found no agent running: --quit ends here with its status;
// empty when this start becomes the agent.
std::optional<int> WithoutRunningAgent(CommandLine::Remote remote);

// What the command asks of the agent this start became, once it started up.
// False when the program ended in it.
bool RunStartCommand(TaskBar& agent, CommandLine::Remote remote);

} // namespace murivista
