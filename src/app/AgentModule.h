#pragma once

#include "app/CommandLine.h"

namespace murivista {

// The agent, in a module of its own (libmurivista_agent): the libraries it
// brings (Qt Widgets and Gui, D-Bus, X11, the image codecs) would cost a
// later start that only hands a command over more than the command itself.
// Its entry builds the application on `argc` and `argv`, which must outlive
// it, and runs the program.
using AgentEntry = int (*)(int& argc, char** argv, const CommandLine& command);
inline constexpr char kAgentEntry[] = "murivista_run_agent";

} // namespace murivista
