/*
 * Loads the launcher's module when one of the two entries is first called and passes the call on
 * to it, so that the executable itself needs no Qt. Both entries share one module handle, which
 * stays open until the process ends.
 */
#include "app/Launcher.h"

#include <cstdio>
#include <dlfcn.h>
#include <limits.h>
#include <string>
#include <unistd.h>

namespace murivista {

namespace {

using LaunchEntry = int (*)(int& argc, char** argv);
using TellEntry = int (*)(int& argc, char** argv, int reply, const char* text);

std::string ProgramDirectory() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    // readlink writes no terminating zero, so the length it returns has to bound the string.
    const std::string program(path, size_t(length));
    // "/opt/m/bin/murivista" becomes "/opt/m/bin".
    return program.substr(0, program.rfind('/'));
}

// Looked for where ModuleEntry looks for the program's modules: beside the
// program as installed, beside it, in the build tree.
void* LauncherSymbol(const char* symbol) {
    // The search runs once, at the first call. A failed search is kept as well, so a second call
    // reports the missing module without trying the directories again.
    static void* module = [] {
        const std::string program = ProgramDirectory();
        for (const std::string& directory : {program + '/' + MURIVISTA_MODULES_FROM_PROGRAM,
                                             program, std::string(MURIVISTA_BUILD_MODULES)}) {
            if (void* loaded =
                    ::dlopen((directory + "/libmurivista_launcher.so").c_str(), RTLD_NOW)) {
                return loaded;
            }
        }
        return static_cast<void*>(nullptr);
    }();
    void* entry = module ? ::dlsym(module, symbol) : nullptr;
    if (!entry) {
        // Qt is not there to translate this.
        std::fputs("murivista: a part of the program is missing: libmurivista_launcher\n", stderr);
    }
    return entry;
}

} // namespace

int LaunchWithQt(int& argc, char** argv) {
    const auto entry = reinterpret_cast<LaunchEntry>(LauncherSymbol("murivista_launch"));
    // LauncherSymbol has already told the user what is missing, so only the exit status is left to
    // give.
    return entry ? entry(argc, argv) : 1;
}

int TellAnswerWithQt(int& argc, char** argv, int reply, const char* text) {
    const auto entry = reinterpret_cast<TellEntry>(LauncherSymbol("murivista_tell_reply"));
    return entry ? entry(argc, argv, reply, text) : 1;
}

} // namespace murivista
