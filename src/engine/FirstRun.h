#pragma once

#include <functional>

namespace murivista {

class Program;

// On the first run (no settings file) writes the defaults, greets the user
// and shows the options dialog through `showOptionsDialog`; Cancel there
// leaves the defaults in the file. Returns whether this was the first run.
bool RunFirstRun(Program& program, const std::function<void()>& showOptionsDialog);

} // namespace murivista
