// Wallpaper changes of a real agent through a library of real wallpapers of
// every kind, each timed from the double-click on its tray icon to the root
// window's _XROOTPMAP_ID changing, interleaved on the same file with
// `feh --bg-max` and `xwallpaper --maximize` timed from their start to the
// same change, on a 1920 x 1080 Xvfb with openbox and trayer. Every picture
// is "Scale To Fit". Two rounds: with the wallpaper made ahead (the normal
// case), and the full path, forced by touching the next file after it was
// prepared. Both rounds again with the change asked for by `murivista
// --change`, a second process, timed from its start. Then changes go on to 500 and the agent's
// memory is read after 10, 50, 200 and 500 changes, once it has been left alone for a few seconds.
//
//   change_bench [CYCLES]   each round goes CYCLES times through the library
//
// MURIVISTA_BENCH_PROGRAM names another build of the program to measure
// (an older one, to compare).

#include "app/X11Session.h"
#include "support/AgentHome.h"
#include "support/ProcessFigures.h"
#include "support/RootWatch.h"
#include "support/SessionServers.h"
#include "support/Wallpapers.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

using namespace murivista;
using namespace murivista::bench;

namespace {

constexpr int kStyleScaleToFit = 3;
constexpr int kTimeoutMs = 30000;
constexpr int kClickAttempts = 3;
constexpr int kClickTimeoutMs = 10000;
const std::vector<int> kMemoryPoints = {10, 50, 200, 500};
// What asks the agent for the change: the icon's double-click, or a later
// start of the program with --change.
enum class Trigger { Click, Command };
constexpr int kSettleSeconds = 7;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "change_bench: %s\n", what);
    std::exit(1);
}

// Times one reference setter on `file`; empty when it cannot show it.
std::optional<double> TimeTool(const QProcessEnvironment& environment, RootWatch& watch,
                               const QString& tool, const QStringList& arguments) {
    watch.Drain();
    QProcess process;
    process.setProcessEnvironment(environment);
    const qint64 start = NowNs();
    process.start(tool, arguments);
    const std::optional<double> ms = watch.WaitForNewWallpaper(start, kTimeoutMs);
    process.waitForFinished(kTimeoutMs);
    return process.exitCode() == 0 ? ms : std::nullopt;
}

void Touch(const QString& path) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now());
}

struct Figures {
    std::map<int, std::vector<double>> ours, feh, xwallpaper;
    // Ours against the peer on the same file in the same turn.
    std::map<int, std::vector<double>> againstFeh, againstXwallpaper;
};

// A median of ratios and their spread: "0.42x [0.31 - 0.60]".
std::string RatioCell(const std::vector<double>& ratios) {
    if (ratios.empty()) {
        return "n/a";
    }
    const Spread s = SpreadOf(ratios);
    char text[48];
    std::snprintf(text, sizeof text, "%.2fx [%.2f-%.2f]", s.median, s.low, s.high);
    return text;
}

void PrintRound(const char* title, const Figures& figures) {
    std::printf("\n%s: trigger to _XROOTPMAP_ID, ms, median [lowest - highest] (count)\n", title);
    std::printf("%-22s %-26s %-26s %-26s %-20s %-20s\n", "kind", "Murivista", "feh --bg-max",
                "xwallpaper --maximize", "ours/feh", "ours/xwallpaper");
    const auto cell = [](const std::vector<double>& values) {
        if (values.empty()) {
            return std::string("n/a");
        }
        const Spread s = SpreadOf(values);
        char text[64];
        std::snprintf(text, sizeof text, "%.1f [%.1f - %.1f] (%d)", s.median, s.low, s.high,
                      s.count);
        return std::string(text);
    };
    const auto ratios = [](const std::map<int, std::vector<double>>& byKind, int kind) {
        return byKind.count(kind) ? byKind.at(kind) : std::vector<double>();
    };
    for (const auto& [kind, ours] : figures.ours) {
        const auto feh = figures.feh.count(kind) ? figures.feh.at(kind) : std::vector<double>();
        const auto xw =
            figures.xwallpaper.count(kind) ? figures.xwallpaper.at(kind) : std::vector<double>();
        std::printf("%-22s %-26s %-26s %-26s %-20s %-20s\n",
                    qPrintable(WallpaperKinds()[size_t(kind)].name), cell(ours).c_str(),
                    cell(feh).c_str(), cell(xw).c_str(),
                    RatioCell(ratios(figures.againstFeh, kind)).c_str(),
                    RatioCell(ratios(figures.againstXwallpaper, kind)).c_str());
    }
    std::vector<double> allFeh, allXw;
    for (const auto& [kind, values] : figures.againstFeh) {
        allFeh.insert(allFeh.end(), values.begin(), values.end());
    }
    for (const auto& [kind, values] : figures.againstXwallpaper) {
        allXw.insert(allXw.end(), values.begin(), values.end());
    }
    std::printf("%-22s %-26s %-26s %-26s %-20s %-20s\n", "every kind", "", "", "",
                RatioCell(allFeh).c_str(), RatioCell(allXw).c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir work;
    const QString home = work.filePath(QStringLiteral("home"));
    const std::vector<Wallpaper> wallpapers =
        CopyWallpapers(work.filePath(QStringLiteral("pictures")));
    QStringList paths;
    for (const Wallpaper& wallpaper : wallpapers) {
        paths.append(wallpaper.path);
    }
    WriteAgentHome(home, paths, kStyleScaleToFit, false);

    test::X11Session session(QSize(1920, 1080));
    if (!session.Error().isEmpty()) {
        Fail(qPrintable(session.Error()));
    }
    QProcessEnvironment environment = session.Environment();
    // Every desktop has a session bus; without one Qt and GTK would start one.
    QProcess bus;
    QString busError;
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       test::StartSessionBus(bus, busError));
    environment.insert(QStringLiteral("MURIVISTA_DESKTOP"), QStringLiteral("x11"));
    const QString program =
        qEnvironmentVariable("MURIVISTA_BENCH_PROGRAM", QStringLiteral(MURIVISTA_EXECUTABLE));
    QProcess& agent = session.Start(program, {QStringLiteral("--home"), home}, environment);
    std::optional<test::ShownWindow> icon;
    if (!test::WaitUntil(
            [&] { return (icon = session.TrayIcon(QStringLiteral("murivista"))).has_value(); },
            kTimeoutMs)) {
        Fail("the agent's icon did not appear");
    }
    const qint64 pid = agent.processId();
    WaitUntilIdle(pid, 300, kTimeoutMs);
    RootWatch watch(environment.value(QStringLiteral("DISPLAY")).toLocal8Bit());
    if (!watch.Connected()) {
        Fail("cannot watch the root window");
    }
    std::printf("%zu wallpapers, %d cycle(s) per round, 1920 x 1080 Xvfb, Scale To Fit\n",
                wallpapers.size(), cycles);

    int changes = 0;
    int repeatedClicks = 0;
    std::map<int, MemoryFigures> memory;
    // Timed from the start of the process to the new wallpaper; waited for
    // to the end, when the agent has answered.
    const auto command = [&] {
        watch.Drain();
        QProcess asking;
        asking.setProcessEnvironment(environment);
        const qint64 start = NowNs();
        asking.start(program, {QStringLiteral("--home"), home, QStringLiteral("--change")});
        const std::optional<double> ms = watch.WaitForNewWallpaper(start, kClickTimeoutMs);
        if (!asking.waitForFinished(kTimeoutMs) || asking.exitCode() != 0) {
            std::fprintf(stderr, "murivista --change: %s\n",
                         asking.readAllStandardError().constData());
            return std::optional<double>();
        }
        return ms;
    };
    const auto change = [&](bool forceFullPath, size_t index, Trigger trigger) {
        if (forceFullPath) {
            Touch(wallpapers[index].path);
        }
        std::optional<double> ms;
        if (trigger == Trigger::Command) {
            ms = command();
        }
        for (int attempt = 0; trigger == Trigger::Click && attempt < kClickAttempts && !ms;
             ++attempt) {
            if (attempt > 0) {
                // Now and then a double-click sent to the tray icon is not
                // seen as one (the tray may be busy with the pointer resting
                // on it): the pointer leaves and comes back, and it is sent again.
                ++repeatedClicks;
                watch.MovePointer(QPoint(0, 0));
                QThread::msleep(500);
            }
            watch.Drain();
            const qint64 clicked = watch.DoubleClick(icon->area.center());
            ms = watch.WaitForNewWallpaper(clicked, kClickTimeoutMs);
        }
        if (!ms) {
            std::fprintf(stderr, "after %d changes, at %s; agent %s, its errors: %s\n", changes,
                         qPrintable(wallpapers[index].path),
                         agent.state() == QProcess::Running ? "running" : "ended",
                         agent.readAllStandardError().constData());
            Fail("the agent did not change the wallpaper");
        }
        ++changes;
        WaitUntilIdle(pid, 150, kTimeoutMs);
        if (std::find(kMemoryPoints.begin(), kMemoryPoints.end(), changes) != kMemoryPoints.end()) {
            // The agent gives freed memory back after a few quiet seconds.
            QThread::sleep(kSettleSeconds);
            memory[changes] = MemoryOf(pid);
        }
        return *ms;
    };

    // Prepared, full; by the icon, then by the command.
    Figures rounds[4];
    for (int round = 0; round < 4; ++round) {
        const Trigger trigger = round < 2 ? Trigger::Click : Trigger::Command;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            for (size_t i = 0; i < wallpapers.size(); ++i) {
                const Wallpaper& wallpaper = wallpapers[i];
                Figures& figures = rounds[round];
                const double ours = change(round % 2 == 1, i, trigger);
                figures.ours[wallpaper.kind].push_back(ours);
                if (const auto feh = TimeTool(environment, watch, QStringLiteral("feh"),
                                              {QStringLiteral("--no-fehbg"),
                                               QStringLiteral("--bg-max"), wallpaper.path})) {
                    figures.feh[wallpaper.kind].push_back(*feh);
                    figures.againstFeh[wallpaper.kind].push_back(ours / *feh);
                }
                if (WallpaperKinds()[size_t(wallpaper.kind)].xwallpaperReads) {
                    if (const auto xw = TimeTool(environment, watch, QStringLiteral("xwallpaper"),
                                                 {QStringLiteral("--maximize"), wallpaper.path})) {
                        figures.xwallpaper[wallpaper.kind].push_back(*xw);
                        figures.againstXwallpaper[wallpaper.kind].push_back(ours / *xw);
                    }
                }
            }
        }
    }
    PrintRound("Prepared ahead (the normal change)", rounds[0]);
    PrintRound("Full path (the next file touched after it was prepared)", rounds[1]);
    PrintRound("murivista --change, prepared ahead", rounds[2]);
    PrintRound("murivista --change, full path", rounds[3]);

    for (size_t i = 0; changes < kMemoryPoints.back(); i = (i + 1) % wallpapers.size()) {
        change(false, (size_t(changes)) % wallpapers.size(), Trigger::Click);
    }
    std::printf("\nAgent memory after N changes (idle, next wallpaper prepared)\n");
    for (const int point : kMemoryPoints) {
        std::printf("  %4d changes: RSS %6.1f MB  PSS %6.1f MB\n", point, memory[point].rssMb,
                    memory[point].pssMb);
    }
    const double growth = memory[500].rssMb / memory[10].rssMb - 1;
    std::printf("  RSS at 500 against 10: %+.1f %%\n", growth * 100);
    std::printf("\nDouble-clicks sent again after one was not seen: %d of %d changes\n",
                repeatedClicks, changes);
    test::EndProcess(bus);
    return 0;
}
