// window_bench open           opening the library window on 400 pictures with
//                             thumbnails and on 1 000 and 10 000 without them
//                             (the 400-thumbnail rule), until the tree shows
// window_bench redraw FILE... Redraw All Thumbnails of a library of FILE...,
//                             against vipsthumbnail -s 32x32! on the same files
#include "engine/Program.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/BenchProgram.h"
#include "tray/TaskBar.h"
#include "window/Frmmain.h"
#include "window/LibraryWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace murivista;
using murivista::bench::BenchProgram;

namespace {

// An odd number, so that the median is a time that was really measured.
constexpr int kRuns = 5;
constexpr int kPicturesPerFolder = 100;

// Gives elapsed wall time, so waiting for the disk or for another process counts as well.
double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Takes a copy, so sorting leaves the caller's list in order. The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `pictures` (empty) picture files, each with a real 32 x 32 thumbnail.
void MakeLibrary(BenchProgram& bench, int pictures) {
    Program& program = bench.program();
    const QString directory = bench.Path(QStringLiteral("pictures"));
    const QString thumbnails = ThumbnailDirectory(program.Home());
    QDir().mkpath(directory);
    QImage thumbnail(32, 32, QImage::Format_RGB32);
    for (int n = 0; n < pictures; ++n) {
        // Opens a folder before the first picture and after every hundredth, so 10 000 pictures
        // make 100 folders.
        if (n % kPicturesPerFolder == 0) {
            program.library().AppendFolder(QStringLiteral("Folder %1").arg(n / kPicturesPerFolder));
        }
        const QString path = QDir(directory).filePath(QStringLiteral("picture%1.jpg").arg(n));
        QFile(path).open(QIODevice::WriteOnly);
        Library& library = program.library();
        const qint16 folder = library.FolderCount();
        const Picture picture = Picture::FromPath(path, library.PictureCountOf(folder) + 1);
        library.AppendPicture(folder, picture);
        // A hue must lie below 360, so the colours repeat from picture 360 on. The format is named
        // in the save below, so the suffix of the thumbnail file does not matter.
        thumbnail.fill(QColor::fromHsv(n % 360, 200, 200));
        // Named directly: a case-insensitive lookup of a file not made yet
        // would list the whole directory each time.
        thumbnail.save(QDir(thumbnails).filePath(picture.ThumbFile), "BMP");
    }
    SaveLibrary(program);
}

// Uses a new window each time. Constructing it is not timed, nor is destroying it, which happens
// after the result has been worked out.
double OpenOnce(BenchProgram& bench) {
    LibraryWindow host(bench.program(), bench.agent());
    return Milliseconds([&] {
        host.Open();
        QCoreApplication::processEvents(); // the tree painted
    });
}

int Open() {
    std::printf("%10s %12s %14s\n", "pictures", "thumbnails", "open (ms)");
    std::vector<std::pair<int, double>> figures;
    for (const auto& [pictures, thumbnails] :
         std::vector<std::pair<int, bool>>{{400, true}, {1000, false}, {10000, false}}) {
        // A new home and library for each size, so the pictures of one size are not added to those
        // of the last.
        BenchProgram bench;
        MakeLibrary(bench, pictures);
        // Thumbnail files exist for every size; this decides whether the window loads them.
        bench.program().settings().LoadThumbnails = thumbnails;
        // The result is dropped, so the caches are filled before the runs that count.
        OpenOnce(bench); // warm-up
        std::vector<double> times;
        for (int i = 0; i < kRuns; ++i) {
            times.push_back(OpenOnce(bench));
        }
        figures.emplace_back(pictures, Median(times));
        std::printf("%10d %12s %14.1f\n", pictures, thumbnails ? "loaded" : "off",
                    figures.back().second);
    }
    // Compares the two sizes without thumbnails, at positions 1 and 2. The 400 pictures with
    // thumbnails do different work and are left out.
    std::printf("growth 1 000 -> 10 000: x%.1f (linear is about 10)\n",
                figures[2].second / figures[1].second);
    return 0;
}

// Redraws the thumbnails of the given files through the window's own command and has vipsthumbnail
// do the same files, in turn, so that both meet similar conditions on the machine.
int Redraw(const QStringList& files) {
    BenchProgram bench;
    Program& program = bench.program();
    program.settings().LoadThumbnails = true;
    program.library().AppendFolder(QStringLiteral("Pictures"));
    for (const QString& file : files) {
        // The folder added above is the first in a new library, so its number is 1.
        program.library().AppendPicture(
            1, Picture::FromPath(file, program.library().PictureCountOf(1) + 1));
    }
    SaveLibrary(program);
    LibraryWindow host(program, bench.agent());
    // The window has to be open before its redraw command can be called in the loop.
    host.Open();
    QTemporaryDir out;
    // The "!" forces exactly 32 x 32 whatever the shape of the picture, and %s stands for the name
    // of each input file. All files go to a single process.
    const QStringList vipsArguments =
        QStringList{QStringLiteral("-s"), QStringLiteral("32x32!"), QStringLiteral("-o"),
                    out.filePath(QStringLiteral("%s.jpg"))} +
        files;
    std::vector<double> ours, vips;
    // Runs kRuns + 1 rounds, six in all, because the first is not counted.
    for (int i = 0; i <= kRuns; ++i) {
        const double redraw = Milliseconds([&] { host.Window()->ReThumb_Click(); });
        // Includes starting the process. The -1 waits without a time limit, so a long list of
        // files is not cut off.
        const double reference = Milliseconds([&] {
            QProcess process;
            process.start(QStringLiteral("vipsthumbnail"), vipsArguments);
            process.waitForFinished(-1);
        });
        if (i > 0) { // the first round warms the caches
            ours.push_back(redraw);
            vips.push_back(reference);
        }
    }
    // Printed next to the number of files, so that a redraw that made too few thumbnails shows up
    // beside its time.
    const qsizetype made = QDir(ThumbnailDirectory(program.Home())).entryList(QDir::Files).size();
    std::printf("%lld pictures, %lld thumbnails made\n", static_cast<long long>(files.size()),
                static_cast<long long>(made));
    std::printf("Redraw All Thumbnails: %8.1f ms (median of %d)\n", Median(ours), kRuns);
    std::printf("vipsthumbnail:         %8.1f ms\n", Median(vips));
    // Above 1 the redraw is the slower one: 300 ms against 200 ms gives 1.50.
    std::printf("ratio: %.2f\n", Median(ours) / Median(vips));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // A platform chosen by the user is kept; otherwise no display is needed. This must come before
    // QApplication, which picks the platform as it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The benchmark closes one window after another, and by default closing the last one would ask
    // the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // value(0) gives an empty string when there are no arguments, so that case falls through to
    // the usage message.
    if (arguments.value(0) == QLatin1String("open")) {
        return Open();
    }
    // Needs at least one file after the word "redraw".
    if (arguments.value(0) == QLatin1String("redraw") && arguments.size() > 1) {
        return Redraw(arguments.mid(1));
    }
    std::fprintf(stderr, "usage: window_bench open | redraw FILE...\n");
    return 2;
}
