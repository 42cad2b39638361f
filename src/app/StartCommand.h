#pragma once

#include "app/CommandLine.h"

namespace murivista {

class TaskBar;

// What the command asks of the agent this start became, once it started up.
// False when the program ended in it.
bool RunStartCommand(TaskBar& agent, const CommandLine& command);

} // namespace murivista
