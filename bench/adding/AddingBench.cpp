// adding_bench RUNS COUNT...  drops directory trees of COUNT real pictures of
// every kind (JPEG, PNG with and without alpha, WebP, GIF, 256 to 8000
// pixels; see MixedPictures.h) on the library window's tree, a fresh home
// each time, and in turns with it makes the same thumbnails with
// vipsthumbnail -s 32x32! over the tree's files, one process per core
// through xargs -P, the order of the two swapped every run. Before the
// first drop a wallpaper is made ahead, as the agent does after every
// change. Prints, per tree, both times and ours/peer as medians with their
// range, the processor time both used, and the resident memory before the
// drop, at its end and once the program has been idle for a while.
#include "MixedPictures.h"
#include "engine/Program.h"
#include "platform/MemoryUse.h"
#include "platform/imaging/VipsLoader.h"
#include "render/WallpaperPreparer.h"
#include "support/BenchProgram.h"
#include "support/ProcessFigures.h"
#include "window/Frmmain.h"
#include "window/LibraryWindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace murivista;
using namespace murivista::bench;

namespace {

// Files handed to one vipsthumbnail process.
constexpr int kFilesPerProcess = 20;
// Longer than the program waits before it gives freed memory back.
constexpr int kSettleMs = 7000;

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

double ProcessorSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ResidentMb() {
    return MemoryOf(QCoreApplication::applicationPid()).rssMb;
}

struct Import {
    double ms = 0;
    double cpu = 0;
    int pictures = 0;
    double rssBefore = 0;
    double rssEnd = 0;
    double rssIdle = 0;
};

Import DropTree(const QString& tree) {
    Import import;
    BenchProgram bench;
    Program& program = bench.program();
    // Past 400 pictures the drop would ask about thumbnails.
    program.settings().LoadThumbnails = false;
    LibraryWindow host(program, bench.agent());
    host.Open();
    QCoreApplication::processEvents();
    import.rssBefore = ResidentMb();
    const double cpu = ProcessorSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    host.Window()->Tree_OLEDragDrop({{tree, true}});
    import.ms = double(timer.nsecsElapsed()) / 1e6;
    import.cpu = ProcessorSeconds(RUSAGE_SELF) - cpu;
    import.pictures = program.library().CountPictures();
    import.rssEnd = ResidentMb();
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < kSettleMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(20);
    }
    import.rssIdle = ResidentMb();
    return import;
}

struct Peer {
    double ms = 0;
    double cpu = 0;
};

Peer VipsThumbnails(const QStringList& files) {
    QTemporaryDir out;
    QProcess xargs;
    xargs.start(QStringLiteral("xargs"),
                {QStringLiteral("-0"), QStringLiteral("-P"),
                 QString::number(QThread::idealThreadCount()), QStringLiteral("-n"),
                 QString::number(kFilesPerProcess), QStringLiteral("vipsthumbnail"),
                 QStringLiteral("-s"), QStringLiteral("32x32!"), QStringLiteral("-o"),
                 out.filePath(QStringLiteral("%s.jpg"))});
    xargs.waitForStarted(-1);
    const double cpu = ProcessorSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        xargs.write(QFile::encodeName(file) + '\0');
    }
    xargs.closeWriteChannel();
    xargs.waitForFinished(-1);
    const Peer peer{double(timer.nsecsElapsed()) / 1e6, ProcessorSeconds(RUSAGE_CHILDREN) - cpu};
    const qsizetype made = QDir(out.path()).entryList(QDir::Files).size();
    if (made != files.size()) {
        std::fprintf(stderr, "vipsthumbnail made %lld of %lld thumbnails\n",
                     static_cast<long long>(made), static_cast<long long>(files.size()));
    }
    return peer;
}

// A 1920 x 1080 wallpaper made ahead from a large photograph, as after a
// change, so that the drop meets the threads that work left behind.
void PrepareWallpaperAhead(const QString& picture, const QString& home) {
    WallpaperPreparer preparer(QDir(home).filePath(QStringLiteral("murivista.bmp")));
    const WallpaperOrder order{picture, 2, 1, QSize(1920, 1080)};
    preparer.Prepare(order);
    // Taken before it started, it would be dropped.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(preparer.PreparedFile()) && waited.elapsed() < 60000) {
        QThread::msleep(10);
    }
    if (!preparer.Take(order)) {
        std::fprintf(stderr, "no wallpaper was made ahead of %s\n", qPrintable(picture));
    }
}

void PrintSpread(const char* name, const std::vector<double>& values, const char* format) {
    const Spread spread = SpreadOf(values);
    std::printf("  %-22s ", name);
    std::printf(format, spread.median);
    std::printf(" (");
    std::printf(format, spread.low);
    std::printf(" - ");
    std::printf(format, spread.high);
    std::printf(")\n");
}

void Measure(const QString& tree, int runs) {
    const QStringList files = FilesOf(tree);
    std::vector<double> ours, peers, ratios, ourCpu, peerCpu, before, end, idle;
    int pictures = 0;
    for (int run = 0; run < runs; ++run) {
        Import import;
        Peer peer;
        if (run % 2 == 0) {
            import = DropTree(tree);
            peer = VipsThumbnails(files);
        } else {
            peer = VipsThumbnails(files);
            import = DropTree(tree);
        }
        pictures = import.pictures;
        ours.push_back(import.ms);
        peers.push_back(peer.ms);
        ratios.push_back(import.ms / peer.ms);
        ourCpu.push_back(import.cpu);
        peerCpu.push_back(peer.cpu);
        before.push_back(import.rssBefore);
        end.push_back(import.rssEnd);
        idle.push_back(import.rssIdle);
    }
    std::printf("%lld files, %d added, %d runs:\n", static_cast<long long>(files.size()), pictures,
                runs);
    PrintSpread("import (ms)", ours, "%.0f");
    PrintSpread("vipsthumbnail (ms)", peers, "%.0f");
    PrintSpread("ours/peer", ratios, "%.2f");
    PrintSpread("import cpu (s)", ourCpu, "%.1f");
    PrintSpread("vipsthumbnail cpu (s)", peerCpu, "%.1f");
    PrintSpread("RSS before drop (MB)", before, "%.0f");
    PrintSpread("RSS at its end (MB)", end, "%.0f");
    PrintSpread("RSS idle after (MB)", idle, "%.0f");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    // As the program starts.
    LimitMemoryArenas();
    KeepVipsModulesForLater();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const int runs = arguments.value(0).toInt();
    if (runs < 1 || arguments.size() < 2) {
        std::fprintf(stderr, "usage: adding_bench RUNS COUNT...\n");
        return 2;
    }
    QTemporaryDir work;
    const QStringList pictures = CopyMixedPictures(QDir(work.path()).filePath("pictures"));
    std::printf("cores: %d; %lld real pictures in turn\n", QThread::idealThreadCount(),
                static_cast<long long>(pictures.size()));
    const auto largePng = std::find_if(pictures.begin(), pictures.end(), [](const QString& path) {
        return path.endsWith(QLatin1String("-5120x2880.png"));
    });
    PrepareWallpaperAhead(largePng == pictures.end() ? pictures.front() : *largePng, work.path());
    const QString warm = QDir(work.path()).filePath(QStringLiteral("warm"));
    MakeTree(warm, pictures, int(pictures.size()));
    DropTree(warm); // the caches warm, every decoder loaded
    for (const QString& count : arguments.mid(1)) {
        const QString tree = QDir(work.path()).filePath(QStringLiteral("tree") + count);
        MakeTree(tree, pictures, count.toInt());
        Measure(tree, runs);
    }
    return 0;
}
