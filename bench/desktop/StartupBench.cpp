// Start-up of the real agent to its first wallpaper (the start-up change of
// a library holding one picture, "Scale To Fit"), timed from the start of
// the process to the root window's _XROOTPMAP_ID changing, interleaved with
// `nitrogen --set-zoom-fill` and `feh --bg-max` on the same picture, on a
// 1920 x 1080 Xvfb with openbox and trayer. The agent runs twice a round:
// once with nothing kept from its last run (as at its first start, or when
// the picture changed since), once with the wallpaper its last run made
// ahead and kept. Also `--version` alone. Ratios are of the same turn's
// times, their median and spread.
//
//   startup_bench [RUNS] [PICTURE...]
//
// MURIVISTA_BENCH_PROGRAM names another build of the program to measure;
// MURIVISTA_BENCH_BASELINE one more (an older build), started with nothing
// kept in the same rounds, to compare the two.

#include "app/X11Session.h"
#include "support/AgentHome.h"
#include "support/ProcessFigures.h"
#include "support/RootWatch.h"
#include "support/SessionServers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace murivista;
using namespace murivista::bench;

namespace {

constexpr int kStyleScaleToFit = 3;
constexpr int kTimeoutMs = 30000;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "startup_bench: %s\n", what);
    std::exit(1);
}

// Starts `program` and times it to the next root pixmap; ends it when it
// does not end by itself.
double TimeToWallpaper(RootWatch& watch, const QProcessEnvironment& environment,
                       const QString& program, const QStringList& arguments, bool keepsRunning) {
    watch.Drain();
    QProcess process;
    process.setProcessEnvironment(environment);
    const qint64 start = NowNs();
    process.start(program, arguments);
    const std::optional<double> ms = watch.WaitForNewWallpaper(start, kTimeoutMs);
    if (keepsRunning) {
        WaitUntilIdle(process.processId(), 150, kTimeoutMs);
        process.terminate();
    }
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    if (!ms) {
        std::fprintf(stderr, "%s showed no wallpaper: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return *ms;
}

double VersionMs(const QString& program, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        const qint64 start = NowNs();
        process.start(program, {QStringLiteral("--version")});
        process.waitForFinished(kTimeoutMs);
        times.push_back(double(NowNs() - start) / 1e6);
    }
    return SpreadOf(times).median;
}

void PrintRow(const char* name, const std::vector<double>& times) {
    const Spread s = SpreadOf(times);
    std::printf("  %-28s %7.1f ms [%.1f - %.1f]\n", name, s.median, s.low, s.high);
}

void PrintRatio(const char* name, const std::vector<double>& ours,
                const std::vector<double>& peer) {
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size() && i < peer.size(); ++i) {
        ratios.push_back(ours[i] / peer[i]);
    }
    const Spread s = SpreadOf(ratios);
    std::printf("  %-44s %.2fx [%.2f-%.2f]\n", name, s.median, s.low, s.high);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QStringList pictures;
    for (int i = 2; i < argc; ++i) {
        pictures.append(QString::fromLocal8Bit(argv[i]));
    }
    if (pictures.isEmpty()) {
        pictures = {QStringLiteral("/usr/share/backgrounds/mate/nature/Garden.jpg"),
                    QStringLiteral("/usr/share/backgrounds/mate/abstract/Flow.png")};
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    test::X11Session session(QSize(1920, 1080));
    if (!session.Error().isEmpty()) {
        Fail(qPrintable(session.Error()));
    }
    QTemporaryDir work;
    QProcessEnvironment environment = session.Environment();
    // Every desktop has a session bus; without one Qt and GTK would start one.
    QProcess bus;
    QString busError;
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       test::StartSessionBus(bus, busError));
    environment.insert(QStringLiteral("MURIVISTA_DESKTOP"), QStringLiteral("x11"));
    // nitrogen keeps its settings in the home directory.
    environment.insert(QStringLiteral("HOME"), work.path());
    RootWatch watch(environment.value(QStringLiteral("DISPLAY")).toLocal8Bit());
    if (!watch.Connected()) {
        Fail("cannot watch the root window");
    }

    const QString murivista =
        qEnvironmentVariable("MURIVISTA_BENCH_PROGRAM", QStringLiteral(MURIVISTA_EXECUTABLE));
    const QString baseline = qEnvironmentVariable("MURIVISTA_BENCH_BASELINE");
    std::printf("Start-up to the first wallpaper, 1920 x 1080 Xvfb, median of %d\n", runs);
    for (const QString& picture : pictures) {
        const QString home = work.filePath(QFileInfo(picture).completeBaseName());
        WriteAgentHome(home, {picture}, kStyleScaleToFit, true);
        std::vector<double> cold, ours, nitrogen, feh, older;
        const QStringList homeOption = {QStringLiteral("--home"), home};
        for (int run = -1; run < runs; ++run) { // one warm-up
            QFile::remove(QDir(home).filePath(QStringLiteral("murivista.next.txt")));
            const double c = TimeToWallpaper(watch, environment, murivista, homeOption, true);
            const double m = TimeToWallpaper(watch, environment, murivista, homeOption, true);
            const double n = TimeToWallpaper(watch, environment, QStringLiteral("nitrogen"),
                                             {QStringLiteral("--set-zoom-fill"), picture}, false);
            const double f = TimeToWallpaper(
                watch, environment, QStringLiteral("feh"),
                {QStringLiteral("--no-fehbg"), QStringLiteral("--bg-max"), picture}, false);
            if (!baseline.isEmpty()) {
                QFile::remove(QDir(home).filePath(QStringLiteral("murivista.next.txt")));
                const double b = TimeToWallpaper(watch, environment, baseline, homeOption, true);
                if (run >= 0) {
                    older.push_back(b);
                }
            }
            if (run >= 0) {
                cold.push_back(c);
                ours.push_back(m);
                nitrogen.push_back(n);
                feh.push_back(f);
            }
        }
        std::printf("\n%s\n", qPrintable(QFileInfo(picture).fileName()));
        PrintRow("Murivista, nothing kept", cold);
        PrintRow("Murivista, kept", ours);
        PrintRow("nitrogen --set-zoom-fill", nitrogen);
        PrintRow("feh --bg-max", feh);
        PrintRatio("nothing kept / nitrogen --set-zoom-fill", cold, nitrogen);
        PrintRatio("kept / nitrogen --set-zoom-fill", ours, nitrogen);
        PrintRatio("nothing kept / feh --bg-max", cold, feh);
        if (!older.empty()) {
            PrintRow("baseline, nothing kept", older);
            PrintRatio("baseline nothing kept / nitrogen", older, nitrogen);
            PrintRatio("nothing kept / baseline nothing kept", cold, older);
        }
    }
    const double version = VersionMs(murivista, 30);
    std::printf("\n--version alone: Murivista %.1f ms, feh %.1f ms (median of 30)\n", version,
                VersionMs(QStringLiteral("feh"), 30));
    test::EndProcess(bus);
    return 0;
}
