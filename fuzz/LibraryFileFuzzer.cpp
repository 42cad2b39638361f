// Feeds arbitrary bytes to LoadLibrary as Folders.wal. The load must not
// crash or hang, and what it keeps must come back whole through a save and
// the next start's load.
#include "engine/ProgramFiles.h"
#include "library/LibraryFile.h"
#include "support/FuzzProgram.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace murivista;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzProgram fuzz;
    fuzz.WriteHomeFile(files::Library,
                       QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Program& program = fuzz.program();
    LoadLibrary(program);
    const QStringList kept = fuzz::Describe(program.library());
    if (!SaveLibrary(program)) {
        return 0;
    }
    const std::unique_ptr<Program> next = fuzz.NextStart();
    LoadLibrary(*next);
    const QStringList reloaded = fuzz::Describe(next->library());
    if (reloaded != kept) {
        std::fprintf(stderr, "kept:\n%s\nreloaded:\n%s\n", qPrintable(kept.join('\n')),
                     qPrintable(reloaded.join('\n')));
        std::abort();
    }
    return 0;
}
