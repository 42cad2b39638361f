// Feeds arbitrary bytes to LoadShownList as picshown.wal. The first byte
// shapes the library it is read against (up to four folders of up to five
// pictures each). Nothing may crash or hang, and the marks read must come
// back the same through a save and the next start's load.
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "support/FuzzProgram.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace murivista;

namespace {

void FillLibrary(Library& library, uint8_t shape) {
    const int folders = shape % 5;
    for (int i = 1; i <= folders; ++i) {
        const qint16 slot = library.AppendFolder(QStringLiteral("Folder %1").arg(i));
        const int pictures = (shape / 5 + i * 3) % 6;
        for (int j = 1; j <= pictures; ++j) {
            library.AppendPicture(
                slot, Picture::FromPath(QStringLiteral("a.jpg"), static_cast<qint16>(j)));
        }
    }
}

QVector<bool> Marks(const Program& program) {
    QVector<bool> marks;
    const Library& library = program.library();
    for (qint16 i = 1; i <= library.FolderCount(); ++i) {
        for (qint16 j = 1; j <= library.PictureCountOf(i); ++j) {
            marks.append(program.shownList().IsShown(i, j));
        }
    }
    return marks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    fuzz::FuzzProgram fuzz;
    fuzz.WriteHomeFile(files::ShownList,
                       QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    Program& program = fuzz.program();
    ReadSettings(program); // the first-run values: random order, no repeats
    FillLibrary(program.library(), data[0]);
    LoadShownList(program);
    if (program.end().Requested()) {
        return 0; // the program would end here
    }
    const QVector<bool> read = Marks(program);
    SaveShownList(program);

    const std::unique_ptr<Program> next = fuzz.NextStart();
    FillLibrary(next->library(), data[0]);
    LoadShownList(*next);
    if (next->end().Requested() || Marks(*next) != read) {
        std::fprintf(stderr, "the marks saved do not read back the same\n");
        std::abort();
    }
    ChooseNextPicture(program);
    return 0;
}
