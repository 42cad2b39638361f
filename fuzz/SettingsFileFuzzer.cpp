// Feeds arbitrary bytes to ReadSettings as config.cfg, then runs what the
// start-up does with the values on a small library. Nothing may crash or
// hang, and the values written must read back the same at the next start.
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "support/FuzzProgram.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace murivista;

namespace {

// Two folders, the second with two pictures and the first empty.
void FillLibrary(Library& library) {
    library.AppendFolder(QStringLiteral("Empty"));
    const qint16 slot = library.AppendFolder(QStringLiteral("Two"));
    library.AppendPicture(slot, Picture::FromPath(QStringLiteral("a.jpg"), 1));
    library.AppendPicture(slot, Picture::FromPath(QStringLiteral("b.png"), 2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzProgram fuzz;
    fuzz.WriteHomeFile(files::Settings,
                       QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Program& program = fuzz.program();
    FillLibrary(program.library());
    ReadSettings(program);
    if (program.settings().NoRepeat) {
        LoadShownList(program);
    }
    ChooseNextPicture(program);
    CurrentThumbFile(program);
    NextThumbFile(program);
    if (program.end().Requested()) {
        return 0; // the program would end here
    }
    const Settings written = program.settings();
    const Positions positions = program.positions();
    WriteSettings(program);

    const std::unique_ptr<Program> next = fuzz.NextStart();
    ReadSettings(*next);
    if (!(next->settings() == written) ||
        next->positions().CurrentFolder != positions.CurrentFolder ||
        next->positions().CurrentPicture != positions.CurrentPicture) {
        std::fprintf(stderr, "the settings written do not read back the same\n");
        std::abort();
    }
    return 0;
}
