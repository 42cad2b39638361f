// One wallpaper change of a large photograph in "Scale To Fit" on a
// 1920 x 1080 Xvfb, from the file to the root window, against the classic
// root setters doing the same (feh --bg-max, xwallpaper --maximize) on the
// same file and screen in the same run. Prints the medians and the ratios.
//
//   wallpaper_bench [PHOTO] [RUNS]
// PHOTO defaults to the 5640 x 3172 picture of Debian's mate-backgrounds.

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "platform/DesktopSettings.h"
#include "platform/RandomSource.h"
#include "platform/desktop/DesktopFactory.h"
#include "platform/desktop/QtScreenInfo.h"
#include "platform/desktop/QtSoundPlayer.h"
#include "platform/imaging/ImagingControl.h"
#include "render/WallpaperApplier.h"
#include "support/QuietServices.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace murivista;
using murivista::bench::QuietServices;

namespace {

const char* kDefaultPhoto = "/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg";

// Times the desktop's part of a change (the root window backend); passes
// everything else on, so the change takes the path it takes in the program.
class TimedDesktop final : public DesktopSettings {
public:
    explicit TimedDesktop(DesktopSettings& real) : real_(real) {}
    void SetRegistryString(const QString& root, const QString& subkey, const QString& valueName,
                           const QString& text) override {
        real_.SetRegistryString(root, subkey, valueName, text);
    }
    int SystemParametersInfo(int action, int parameter, const QString& path, int flags) override {
        QElapsedTimer timer;
        timer.start();
        const int result = real_.SystemParametersInfo(action, parameter, path, flags);
        lastMs = double(timer.nsecsElapsed()) / 1e6;
        if (result == 0) {
            std::fprintf(stderr, "the root window backend refused the change\n");
            std::exit(1);
        }
        return result;
    }
    void SetMonitorPicture(MonitorPicture picture) override {
        real_.SetMonitorPicture(std::move(picture));
    }
    bool ReadsBitmapFile() const override { return real_.ReadsBitmapFile(); }
    double lastMs = 0;

private:
    DesktopSettings& real_;
};

// Xvfb on a free display; the display name goes into DISPLAY.
QProcess* StartXvfb() {
    auto* xvfb = new QProcess;
    xvfb->start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                 QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    while (xvfb->waitForReadyRead(10000) && !xvfb->canReadLine()) {
    }
    const QByteArray number = xvfb->readLine().trimmed();
    if (number.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        std::exit(1);
    }
    qputenv("DISPLAY", ":" + number);
    return xvfb;
}

double Milliseconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

double RunTool(const QString& program, const QStringList& arguments) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return Milliseconds(timer);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const QString photo =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(kDefaultPhoto);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    if (!QFileInfo::exists(photo)) {
        std::fprintf(stderr, "no photograph at %s (Debian package mate-backgrounds)\n",
                     qPrintable(photo));
        return 1;
    }
    QProcess* xvfb = StartXvfb();
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("MURIVISTA_DESKTOP", "x11");
    QGuiApplication application(argc, argv);

    QTemporaryDir home;
    QuietServices quiet;
    SystemClock clock;
    MixingRandomSource random;
    QtScreenInfo screen;
    QtSoundPlayer sound;
    const auto desktop = MakeDesktopSettings(screen);
    TimedDesktop timed(*desktop);
    Program program(HomeDirectory(home.path()),
                    Services{quiet, quiet, clock, random, quiet, quiet, timed, screen, sound});
    ImagingControl lead1;

    const QSize size = screen.PrimaryScreenSize();
    const QSize picture = QImageReader(photo).size();
    std::printf("%s (%d x %d), style 3, on a %d x %d Xvfb, median of %d changes\n\n",
                qPrintable(QFileInfo(photo).fileName()), picture.width(), picture.height(),
                size.width(), size.height(), runs);

    std::vector<double> murivista, desktopPart, feh, xwallpaper;
    // One warm-up each, so the photograph is in the page cache for all three.
    for (int run = -1; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        ApplyWallpaper(program, lead1, photo, 3, 1);
        const double ours = Milliseconds(timer);
        const double theirs = RunTool(QStringLiteral("feh"), {QStringLiteral("--no-fehbg"),
                                                              QStringLiteral("--bg-max"), photo});
        const double other =
            RunTool(QStringLiteral("xwallpaper"), {QStringLiteral("--maximize"), photo});
        if (run >= 0) {
            murivista.push_back(ours);
            desktopPart.push_back(timed.lastMs);
            feh.push_back(theirs);
            xwallpaper.push_back(other);
        }
    }
    const QSize bitmap = QImage(program.HomeFile(files::Wallpaper)).size();
    const double m = Median(murivista), f = Median(feh), x = Median(xwallpaper);
    std::printf("%-28s %10s %14s\n", "", "ms", "vs Murivista");
    std::printf("%-28s %10.1f %14s\n", "Murivista (ApplyWallpaper)", m, "1.00x");
    // The bitmap file is written while the root window is set.
    std::printf("%-28s %10.1f\n", "  of which to the root", Median(desktopPart));
    std::printf("%-28s %10.1f %13.2fx\n", "feh --bg-max", f, f / m);
    std::printf("%-28s %10.1f %13.2fx\n", "xwallpaper --maximize", x, x / m);
    std::printf("\nmurivista.bmp: %d x %d\n", bitmap.width(), bitmap.height());

    xvfb->terminate();
    xvfb->waitForFinished();
    delete xvfb;
    return 0;
}
