#include "app/Launcher.h"

#include "app/LaunchMain.h"

namespace murivista {

// Where the program has no modules the launcher is linked in.
int LaunchWithQt(int& argc, char** argv) {
    return Launch(argc, argv);
}

int TellAnswerWithQt(int& argc, char** argv, int reply, const char* text) {
    return TellQuickReply(argc, argv, reply, text);
}

} // namespace murivista
