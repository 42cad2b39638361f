#pragma once

#include "app/CommandLine.h"

#include <optional>

namespace murivista {

// Builds the program object on the real services and runs it.
int RunProgram(const CommandLine& command);

// A command that only talks to a running agent (StartsNoAgent): needs no
// display and leaves every file alone.
int RunAgentCommand(const CommandLine& command);

// Without a display, any command still reaches an agent that runs; empty
// when none answered (or there is no command), and this start cannot go on.
std::optional<int> RunCommandWithoutDisplay(const CommandLine& command);

} // namespace murivista
