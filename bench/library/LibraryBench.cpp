// Times loading and saving the library and one random no-repeat choice with a
// single unshown picture left, for growing libraries, and prints how the
// time grows from 10 000 to 100 000 pictures (linear work grows about 10x).

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "library/LibraryFile.h"
#include "platform/RandomSource.h"
#include "support/QuietServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace murivista;
using murivista::bench::QuietServices;

namespace {

// With folders of 1000, the largest run of 100 000 pictures makes 100 folders, so folder numbers
// and the numbers within a folder both stay well inside qint16.
constexpr int PicturesPerFolder = 1000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Times every run separately and takes the middle of the sorted times, so that one slow run does
// not shift the figure: with five runs it is the third smallest. An even count gives the upper of
// the two middle times. `runs` must be at least 1, since an empty vector has no middle.
template <typename Work> double MedianSeconds(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(Seconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Reads the clock once before and once after the whole loop, so reading it adds almost nothing to
// short work. `runs` must not be zero, as it is the divisor.
template <typename Work> double MeanSeconds(int runs, Work work) {
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i) {
        work();
    }
    return Seconds(Clock::now() - start) / runs;
}

// A library file listing `pictures` existing (empty) image files.
void MakeLibrary(Program& program, const QString& pictureDir, int pictures) {
    QDir().mkpath(pictureDir);
    Library& library = program.library();
    for (int n = 0; n < pictures; ++n) {
        // True at n = 0, so a folder exists before the first picture is added; n = 1000 then opens
        // "Folder 2".
        if (n % PicturesPerFolder == 0) {
            library.AppendFolder(QStringLiteral("Folder %1").arg(n / PicturesPerFolder + 1));
        }
        const QString path = QDir(pictureDir).filePath(QStringLiteral("picture%1.jpg").arg(n));
        // Opening for writing creates the empty file, and the temporary QFile closes it again at
        // the end of the statement.
        QFile(path).open(QIODevice::WriteOnly);
        // Folders are numbered from 1, so the count is also the number of the newest folder.
        const qint16 folder = library.FolderCount();
        library.AppendPicture(folder,
                              Picture::FromPath(path, library.FolderAt(folder).PictureCount() + 1));
    }
    SaveLibrary(program);
}

struct Figures {
    double loadSave;
    double choose;
};

// Builds a new home and program for each size, so nothing carries over from a smaller run. `home`
// is declared first and therefore removed last, after the program that uses it.
Figures Measure(int pictures) {
    QTemporaryDir home;
    QuietServices quiet;
    SystemClock clock;
    MixingRandomSource random;
    Program program(HomeDirectory(home.path()),
                    Services{quiet, quiet, clock, random, quiet, quiet, quiet, quiet, quiet});
    MakeLibrary(program, QDir(home.path()).filePath(QStringLiteral("pictures")), pictures);

    // MakeLibrary has already saved once, so the first load finds a file; each later run loads
    // what the run before it saved.
    const double loadSave = MedianSeconds(5, [&] {
        LoadLibrary(program);
        SaveLibrary(program);
    });

    // Sets up the hard case for a no-repeat choice: every picture is marked, then one mark is
    // taken away again.
    program.settings().NoRepeat = true;
    const Library& library = program.library();
    for (int i = 1; i <= library.FolderCount(); ++i) {
        for (int j = 1; j <= library.PictureCountOf(static_cast<qint16>(i)); ++j) {
            program.shownList().Mark(i, j, true);
        }
    }
    // Leaves the first picture of the last folder as the only unmarked one, 1 in 100 000 at the
    // largest size.
    program.shownList().Mark(library.FolderCount(), 1, false);
    // The number of attempts is random; the mean over many choices is steady.
    const double choose = MeanSeconds(200, [&] { ChooseNextPicture(program); });
    return {loadSave, choose};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::printf("%10s %22s %26s\n", "pictures", "load+save (ms)", "choose, 1 unshown (ms)");
    std::vector<Figures> figures;
    // The growth line below uses figures[1] and figures[2], so 10 000 and 100 000 must stay in
    // second and third place.
    for (const int pictures : {1000, 10000, 100000}) {
        figures.push_back(Measure(pictures));
        std::printf("%10d %22.3f %26.3f\n", pictures, figures.back().loadSave * 1e3,
                    figures.back().choose * 1e3);
    }
    std::printf("growth 10 000 -> 100 000: load+save x%.1f, choose x%.1f (linear is about 10)\n",
                figures[2].loadSave / figures[1].loadSave, figures[2].choose / figures[1].choose);
    return 0;
}
