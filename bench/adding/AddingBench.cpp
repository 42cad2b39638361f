// adding_bench RUNS TREE...  drops each directory tree on the library
// window's tree (a fresh home each time) and, in turns with it, makes the
// same thumbnails with vipsthumbnail -s 32x32! over the tree's files,
// one process per core through xargs -P; prints the medians, their ratio
// and how both grow from the first tree to the last.
#include "engine/Program.h"
#include "support/BenchProgram.h"
#include "window/Frmmain.h"
#include "window/LibraryWindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace murivista;
using murivista::bench::BenchProgram;

namespace {

// Files handed to one vipsthumbnail process.
constexpr int kFilesPerProcess = 20;

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 4 runs pick index 2, the third smallest. The vector must not be empty; main ensures this
// by refusing fewer than one run.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Walks the tree recursively and lists every file found, whether or not it is a picture.
QStringList FilesOf(const QString& tree) {
    QStringList files;
    QDirIterator it(tree, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next());
    }
    // Directory order is arbitrary; sorting gives each run the same batches.
    files.sort();
    return files;
}

struct Import {
    double milliseconds = 0;
    int pictures = 0;
};

// The program is built anew on each call, so no run finds pictures added by an earlier one. It is
// declared before the window that uses it and so outlives it.
Import DropTree(const QString& tree) {
    BenchProgram bench;
    Program& program = bench.program();
    // Past 400 pictures the drop would ask about thumbnails.
    program.settings().LoadThumbnails = false;
    LibraryWindow host(program, bench.agent());
    host.Open();
    // Handles the events left over from opening the window now, so that they don't count as import
    // time.
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    host.Window()->Tree_OLEDragDrop({{tree, true}});
    // Read before the pictures are counted, which keeps that query out of the figure.
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    return {elapsed, program.library().CountPictures()};
}

double VipsThumbnails(const QStringList& files) {
    QTemporaryDir out;
    QProcess xargs;
    // With 8 cores and 100 files, xargs starts five processes of 20 files each, all able to run at
    // once.
    xargs.start(QStringLiteral("xargs"),
                {QStringLiteral("-0"), QStringLiteral("-P"),
                 QString::number(QThread::idealThreadCount()), QStringLiteral("-n"),
                 QString::number(kFilesPerProcess), QStringLiteral("vipsthumbnail"),
                 QStringLiteral("-s"), QStringLiteral("32x32!"), QStringLiteral("-o"),
                 out.filePath(QStringLiteral("%s.jpg"))});
    // The clock starts only once xargs is running, so its own launch is not counted.
    xargs.waitForStarted(-1);
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        // The NUL matches xargs -0 and keeps names with spaces or line breaks whole.
        xargs.write(QFile::encodeName(file) + '\0');
    }
    // End of input lets xargs run its last, partly filled batch and exit; without it the endless
    // wait below would never return.
    xargs.closeWriteChannel();
    xargs.waitForFinished(-1);
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    const qsizetype made = QDir(out.path()).entryList(QDir::Files).size();
    // A shortfall is only reported; the time still counts.
    if (made != files.size()) {
        std::fprintf(stderr, "vipsthumbnail made %lld of %lld thumbnails\n",
                     static_cast<long long>(made), static_cast<long long>(files.size()));
    }
    return elapsed;
}

struct Figures {
    qsizetype files = 0;
    int pictures = 0;
    double ours = 0;
    double vips = 0;
};

// The two contenders alternate within each run, so a change in machine load touches both.
Figures Measure(const QString& tree, int runs) {
    const QStringList files = FilesOf(tree);
    std::vector<double> ours, vips;
    int pictures = 0;
    for (int i = 0; i < runs; ++i) {
        const Import import = DropTree(tree);
        pictures = import.pictures;
        ours.push_back(import.milliseconds);
        vips.push_back(VipsThumbnails(files));
    }
    return {files.size(), pictures, Median(ours), Median(vips)};
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // A missing or non-numeric argument becomes 0 and leads to the usage message.
    const int runs = arguments.value(0).toInt();
    if (runs < 1 || arguments.size() < 2) {
        std::fprintf(stderr, "usage: adding_bench RUNS TREE...\n");
        return 2;
    }
    std::printf("cores: %d (workers in the pool, vipsthumbnail processes at once)\n",
                QThread::idealThreadCount());
    DropTree(arguments[1]); // warms the caches
    std::printf("%8s %9s %14s %14s %7s\n", "files", "added", "import (ms)", "vips (ms)", "ratio");
    std::vector<Figures> all;
    for (const QString& tree : arguments.mid(1)) {
        const Figures figures = Measure(tree, runs);
        std::printf("%8lld %9d %14.0f %14.0f %7.2f\n", static_cast<long long>(figures.files),
                    figures.pictures, figures.ours, figures.vips, figures.ours / figures.vips);
        // Shows each row as soon as its tree is done, even when the output goes to a pipe.
        std::fflush(stdout);
        all.push_back(figures);
    }
    if (all.size() > 1) {
        const Figures& first = all.front();
        const Figures& last = all.back();
        // From 100 to 1000 files linear is x10.00; an import going from 50 to 600 ms shows x12.00,
        // growing faster than the file count.
        std::printf("growth %lld -> %lld files: import x%.2f, vipsthumbnail x%.2f (linear x%.2f)\n",
                    static_cast<long long>(first.files), static_cast<long long>(last.files),
                    last.ours / first.ours, last.vips / first.vips,
                    double(last.files) / double(first.files));
    }
    return 0;
}
