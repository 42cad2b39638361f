#pragma once

#include "app/CommandLine.h"

#include <optional>

namespace murivista {

// Builds the program object on the real services and runs it.
int RunProgram(const CommandLine& command);

} // namespace murivista
