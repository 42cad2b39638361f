#pragma once

// The start as it goes with Qt (LaunchMain.cpp), in the launcher's module
// where the program has modules (Launcher.h).
namespace murivista {

int Launch(int& argc, char** argv);
int TellQuickReply(int& argc, char** argv, int reply, const char* text);

} // namespace murivista
