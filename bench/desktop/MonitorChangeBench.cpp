// A wallpaper change on three RandR monitors, each with a picture of its own,
// against the same change on one monitor: two real agents, each on a private
// X session of its own (Xvfb, openbox, trayer), timed from the double-click
// on the tray icon to the root window's _XROOTPMAP_ID changing, in turns on
// the same kind of picture. The three monitors are a landscape 1920 x 1080
// (the primary one), a portrait 1080 x 1920 and a 1280 x 1024 beside them;
// the one monitor is the landscape one alone. Every picture is "Scale To
// Fit"; the three monitors' library holds three copies of each picture in a
// row, so that each of its changes shows one kind of picture on all three.
// A third agent shows the same change on one monitor as large as the three
// monitors' screen (4280 x 1920), to tell the cost of the larger screen from
// that of the three pictures.
// Two rounds: with the wallpapers made ahead (the normal change), and the
// full path, forced by touching the next files after they were prepared.
//
//   monitor_change_bench [CYCLES]   each round goes CYCLES times through the kinds
//
// MURIVISTA_BENCH_PROGRAM names another build of the program to measure.

#include "app/X11Session.h"
#include "engine/MonitorSettings.h"
#include "engine/Program.h"
#include "engine/SettingsFile.h"
#include "platform/RandomSource.h"
#include "support/AgentHome.h"
#include "support/ProcessFigures.h"
#include "support/QuietServices.h"
#include "support/RootWatch.h"
#include "support/SessionServers.h"
#include "support/Wallpapers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

using namespace murivista;
using namespace murivista::bench;

namespace {

constexpr int kStyleScaleToFit = 3;
constexpr int kTimeoutMs = 60000;
constexpr int kClickAttempts = 3;
constexpr int kClickTimeoutMs = 20000;

const QRect kLandscape(0, 0, 1920, 1080);
const QRect kPortrait(1920, 0, 1080, 1920);
const QRect kOther(3000, 0, 1280, 1024);
constexpr QSize kThreeScreen(4280, 1920);

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "monitor_change_bench: %s\n", qPrintable(what));
    std::exit(1);
}

QString LoadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(u' ', 0, 2)
                                          : QStringLiteral("?");
}

void Touch(const QString& path) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now());
}

// The current picture's number in the home's settings.
qint16 CurrentPicture(const QString& home) {
    QuietServices quiet;
    SystemClock clock;
    MixingRandomSource random;
    Program program(HomeDirectory(home),
                    Services{quiet, quiet, clock, random, quiet, quiet, quiet, quiet, quiet});
    ReadSettings(program);
    return program.positions().CurrentPicture;
}

// One agent on its own X session, changed by double-clicks on its icon.
class Agent {
public:
    Agent(const QString& home, QSize screen, const QVector<QRect>& monitors) : session_(screen) {
        if (!session_.Error().isEmpty()) {
            Fail(session_.Error());
        }
        for (qsizetype i = 0; i < monitors.size(); ++i) {
            const QRect& m = monitors[i];
            session_.Run(QStringLiteral("xrandr"),
                         {QStringLiteral("--setmonitor"), QStringLiteral("monitor%1").arg(i),
                          QStringLiteral("%1/%2x%3/%4+%5+%6")
                              .arg(m.width())
                              .arg(m.width() / 4)
                              .arg(m.height())
                              .arg(m.height() / 4)
                              .arg(m.x())
                              .arg(m.y()),
                          i == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
        }
        if (!monitors.isEmpty()) {
            session_.Run(QStringLiteral("xrandr"),
                         {QStringLiteral("--output"), QStringLiteral("screen"),
                          QStringLiteral("--primary")});
        }
        QProcessEnvironment environment = session_.Environment();
        QString busError;
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           test::StartSessionBus(bus_, busError));
        environment.insert(QStringLiteral("MURIVISTA_DESKTOP"), QStringLiteral("x11"));
        agent_ = &session_.Start(
            qEnvironmentVariable("MURIVISTA_BENCH_PROGRAM", QStringLiteral(MURIVISTA_EXECUTABLE)),
            {QStringLiteral("--home"), home}, environment);
        if (!test::WaitUntil(
                [&] {
                    return (icon_ = session_.TrayIcon(QStringLiteral("murivista"))).has_value();
                },
                kTimeoutMs)) {
            Fail(QStringLiteral("the agent's icon did not appear"));
        }
        WaitUntilIdle(agent_->processId(), 300, kTimeoutMs);
        watch_ =
            std::make_unique<RootWatch>(environment.value(QStringLiteral("DISPLAY")).toLocal8Bit());
        if (!watch_->Connected()) {
            Fail(QStringLiteral("cannot watch the root window"));
        }
    }
    ~Agent() { test::EndProcess(bus_); }

    // One change, in milliseconds, once what it prepares next is made.
    double Change() {
        std::optional<double> ms;
        for (int attempt = 0; attempt < kClickAttempts && !ms; ++attempt) {
            if (attempt > 0) {
                // A double-click the tray did not take as one is sent again.
                watch_->MovePointer(QPoint(0, 0));
                QThread::msleep(500);
            }
            watch_->Drain();
            const qint64 clicked = watch_->DoubleClick(icon_->area.center());
            ms = watch_->WaitForNewWallpaper(clicked, kClickTimeoutMs);
        }
        if (!ms) {
            Fail(QStringLiteral("the agent did not change the wallpaper: %1")
                     .arg(QString::fromLocal8Bit(agent_->readAllStandardError())));
        }
        WaitUntilIdle(agent_->processId(), 150, kTimeoutMs);
        return *ms;
    }

    QImage Root() const { return session_.RootWindow(); }

private:
    test::X11Session session_;
    QProcess bus_;
    QProcess* agent_ = nullptr;
    std::optional<test::ShownWindow> icon_;
    std::unique_ptr<RootWatch> watch_;
};

// The copy of `wallpaper` for monitor `monitor`, under a name of its own.
QString CopyFor(const QString& wallpaper, int monitor, const QString& directory) {
    const QString copy = QDir(directory).filePath(QStringLiteral("m%1-").arg(monitor) +
                                                  QFileInfo(wallpaper).fileName());
    if (!QFile::copy(wallpaper, copy)) {
        Fail(QStringLiteral("cannot copy %1").arg(wallpaper));
    }
    return copy;
}

// "1.12x [0.95-1.40]": the median of the ratios and their spread.
std::string RatioCell(const std::vector<double>& ratios) {
    if (ratios.empty()) {
        return "n/a";
    }
    const Spread s = SpreadOf(ratios);
    char text[48];
    std::snprintf(text, sizeof text, "%.2fx [%.2f-%.2f]", s.median, s.low, s.high);
    return text;
}

std::string MsCell(const std::vector<double>& values) {
    const Spread s = SpreadOf(values);
    char text[48];
    std::snprintf(text, sizeof text, "%.1f [%.1f-%.1f]", s.median, s.low, s.high);
    return text;
}

struct Figures {
    std::map<int, std::vector<double>> three, one, large, ratio, largeRatio;
};

void PrintRound(const char* title, const Figures& figures) {
    std::printf("\n%s: double-click to _XROOTPMAP_ID, ms, median [lowest-highest]\n", title);
    const char* const row = "%-22s %-20s %-20s %-20s %-20s %-20s\n";
    std::printf(row, "kind", "three monitors", "one 1920x1080", "one 4280x1920", "three/one",
                "three/one 4280");
    std::vector<double> all;
    std::vector<double> allLarge;
    for (const auto& [kind, ratios] : figures.ratio) {
        const std::vector<double>& large = figures.largeRatio.at(kind);
        std::printf(row, qPrintable(WallpaperKinds()[size_t(kind)].name),
                    MsCell(figures.three.at(kind)).c_str(), MsCell(figures.one.at(kind)).c_str(),
                    MsCell(figures.large.at(kind)).c_str(), RatioCell(ratios).c_str(),
                    RatioCell(large).c_str());
        all.insert(all.end(), ratios.begin(), ratios.end());
        allLarge.insert(allLarge.end(), large.begin(), large.end());
    }
    std::printf(row, "every kind", "", "", "", RatioCell(all).c_str(), RatioCell(allLarge).c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir work;
    const QString pictures = work.filePath(QStringLiteral("pictures"));
    const std::vector<Wallpaper> wallpapers = CopyWallpapers(pictures);
    QStringList one;
    QStringList three;
    for (const Wallpaper& wallpaper : wallpapers) {
        one.append(wallpaper.path);
        for (int monitor = 1; monitor <= 3; ++monitor) {
            three.append(CopyFor(wallpaper.path, monitor, pictures));
        }
    }
    const QString oneHome = work.filePath(QStringLiteral("one"));
    const QString threeHome = work.filePath(QStringLiteral("three"));
    const QString largeHome = work.filePath(QStringLiteral("large"));
    WriteAgentHome(oneHome, one, kStyleScaleToFit, false);
    WriteAgentHome(largeHome, one, kStyleScaleToFit, false);
    WriteAgentHome(threeHome, three, kStyleScaleToFit, false);
    if (!WriteMonitorSettings(HomeDirectory(threeHome), {MonitorMode::OwnPicture, false}).ok) {
        Fail(QStringLiteral("cannot write monitors.cfg"));
    }

    Agent threeAgent(threeHome, kThreeScreen, {kLandscape, kPortrait, kOther});
    Agent oneAgent(oneHome, kLandscape.size(), {});
    Agent largeAgent(largeHome, kThreeScreen, {});
    std::printf("%zu wallpapers of %zu kinds, %d cycle(s) per round, Scale To Fit, load average "
                "at the start %s\n",
                wallpapers.size(), WallpaperKinds().size(), cycles, qPrintable(LoadAverage()));

    // The first change: each monitor its own picture, fitted to it.
    threeAgent.Change();
    oneAgent.Change();
    largeAgent.Change();
    if (CurrentPicture(threeHome) != 3 || CurrentPicture(oneHome) != 1) {
        Fail(QStringLiteral("the three monitors did not each take a picture of their own"));
    }
    const QImage root = threeAgent.Root();
    if (root.size() != kThreeScreen ||
        root.pixelColor(kPortrait.center().x(), 5) != QColor(Qt::black)) {
        Fail(QStringLiteral("the portrait monitor does not show its picture fitted to it"));
    }

    Figures rounds[2];
    for (int round = 0; round < 2; ++round) {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            // Each turn shows the picture after the one the last change showed.
            for (size_t turn = 0; turn < wallpapers.size(); ++turn) {
                const size_t next = (size_t(CurrentPicture(oneHome))) % wallpapers.size();
                if (round == 1) {
                    // The one monitor's two agents show the same file.
                    Touch(one[qsizetype(next)]);
                    for (int monitor = 0; monitor < 3; ++monitor) {
                        Touch(three[qsizetype(next) * 3 + monitor]);
                    }
                }
                // The three in turns, each first in its turn.
                double threeMs = 0;
                double oneMs = 0;
                double largeMs = 0;
                double* const figures[] = {&threeMs, &oneMs, &largeMs};
                Agent* const agents[] = {&threeAgent, &oneAgent, &largeAgent};
                for (size_t k = 0; k < 3; ++k) {
                    const size_t which = (turn + k) % 3;
                    *figures[which] = agents[which]->Change();
                }
                const int kind = wallpapers[next].kind;
                rounds[round].three[kind].push_back(threeMs);
                rounds[round].one[kind].push_back(oneMs);
                rounds[round].large[kind].push_back(largeMs);
                rounds[round].ratio[kind].push_back(threeMs / oneMs);
                rounds[round].largeRatio[kind].push_back(threeMs / largeMs);
            }
        }
    }
    PrintRound("Made ahead (the normal change)", rounds[0]);
    PrintRound("Full path (the next files touched after they were made ahead)", rounds[1]);
    std::printf("\nLoad average at the end: %s\n", qPrintable(LoadAverage()));
    return 0;
}
