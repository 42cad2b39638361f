#pragma once

#include "app/CommandLine.h"

namespace murivista {

// Builds the program object on the real services and runs it.
int RunProgram(const CommandLine& command);

// A command that only talks to a running agent (StartsNoAgent): needs no
// display and leaves every file alone.
int RunAgentCommand(const CommandLine& command);

} // namespace murivista
