// The entries of the launcher's module (Launcher.h).
#include "app/LaunchMain.h"

#include <QtGlobal>

// C linkage keeps the name unmangled, so that it can be looked up as a plain string.
extern "C" Q_DECL_EXPORT int murivista_launch(int& argc, char** argv) {
    return murivista::Launch(argc, argv);
}

// The parameters must match the caller's function pointer type; a lookup by name checks nothing.
extern "C" Q_DECL_EXPORT int murivista_tell_reply(int& argc, char** argv, int reply,
                                                  const char* text) {
    return murivista::TellQuickReply(argc, argv, reply, text);
}
