#pragma once

// The program's start with Qt: everything but the quick hand-over
// (QuickCommand.h). Where modules are loaded it is one of its own
// (libmurivista_launcher), so that the executable loads no Qt until needed.
namespace murivista {

// The whole start: the command line, translations, the hand-over to a
// running agent and else the agent itself.
int LaunchWithQt(int& argc, char** argv);

// Tells what the running agent replied to the quick path (QuickOutcome's
// Reply and text) as the Qt path tells it; the start's exit status.
int TellAnswerWithQt(int& argc, char** argv, int reply, const char* text);

} // namespace murivista
