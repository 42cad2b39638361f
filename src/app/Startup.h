#pragma once

#include "app/CommandLine.h"

#include <optional>

namespace murivista {

// Builds the program object on the real services and runs it.
int RunProgram(const CommandLine& command);

// A command that only talks to a running agent (StartsNoAgent): needs no
// display and leaves every file alone.
int RunAgentCommand(const CommandLine& command);

// A start while an agent runs for its home hands its command (a plain start
// asks for the library window) to it, without taking the home's lock; empty
// when none answered.
std::optional<int> HandToRunningAgent(const CommandLine& command);

} // namespace murivista
