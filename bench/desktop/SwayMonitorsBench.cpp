// A wallpaper change on three 1920 x 1080 outputs of a headless sway, each
// with its own picture (made ahead, as the change's workers make them),
// against the same change on one output, and against one picture on every
// output of the three, in the same run. Times the backend's part: each
// output's copy written and sway told (swaybg draws afterwards). Prints the
// medians and the ratios.
//
//   sway_monitors_bench [PHOTO] [RUNS]
// PHOTO defaults to the 5640 x 3172 picture of Debian's mate-backgrounds.

#include "DesktopTestSupport.h"
#include "SwaySession.h"
#include "platform/desktop/SwayWallpaper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace murivista;
using murivista::test::SwaySession;

namespace {

const char* kDefaultPhoto = "/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg";
constexpr QSize kOutput(1920, 1080);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds the backend takes; ends the run when sway refuses.
double TimedApply(SwayWallpaper& backend, const WallpaperRequest& request) {
    QElapsedTimer timer;
    timer.start();
    if (!backend.Apply(request)) {
        std::fprintf(stderr, "sway refused the change\n");
        std::exit(1);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Three different whole-output pictures of the photograph.
std::vector<QImage> OutputPictures(const QImage& photo) {
    const QImage whole = photo.scaled(kOutput, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    return {whole, whole.mirrored(true, false), whole.mirrored(false, true)};
}

} // namespace

int main(int argc, char* argv[]) {
    const QString photoPath =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(kDefaultPhoto);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QImage photo(photoPath);
    if (photo.isNull()) {
        std::fprintf(stderr, "no photograph at %s (Debian package mate-backgrounds)\n",
                     qPrintable(photoPath));
        return 1;
    }
    for (const char* program : {"sway", "swaybg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            std::fprintf(stderr, "%s is not installed\n", program);
            return 1;
        }
    }
    SwaySession one({kOutput});
    SwaySession three({kOutput, kOutput, kOutput});
    // swaybg may run as another user: the copies are to be readable by it.
    QTemporaryDir home;
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther);
    if (one.Socket().isEmpty() || three.Socket().isEmpty() || !home.isValid()) {
        std::fprintf(stderr, "sway did not start: %s\n", qPrintable(three.Log()));
        return 1;
    }
    const std::vector<QImage> pictures = OutputPictures(photo);
    const QString bitmap =
        murivista::test::WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), pictures[0]);

    // As the change hands it over: the first monitor's picture from memory,
    // the others' made ahead.
    WallpaperRequest same{bitmap, false, [&](QSize) { return pictures[0]; }};
    WallpaperRequest own = same;
    own.layout.own = {MonitorPicture{}, [&](QSize) { return pictures[1]; },
                      [&](QSize) { return pictures[2]; }};

    SwayWallpaper onOne(one.Socket());
    SwayWallpaper onThreeSame(three.Socket());
    SwayWallpaper onThreeOwn(three.Socket());
    std::vector<double> single, every, each;
    for (int run = -1; run < runs; ++run) {
        const double a = TimedApply(onOne, same);
        const double b = TimedApply(onThreeSame, same);
        const double c = TimedApply(onThreeOwn, own);
        if (run >= 0) { // one warm-up
            single.push_back(a);
            every.push_back(b);
            each.push_back(c);
        }
    }
    const double s = Median(single), e = Median(every), o = Median(each);
    std::printf("%d x %d outputs, median of %d changes\n\n", kOutput.width(), kOutput.height(),
                runs);
    std::printf("%-36s %10s %14s\n", "", "ms", "vs one output");
    std::printf("%-36s %10.1f %14s\n", "one output", s, "1.00x");
    std::printf("%-36s %10.1f %13.2fx\n", "three outputs, one picture on every", e, e / s);
    std::printf("%-36s %10.1f %13.2fx\n", "three outputs, a picture for each", o, o / s);
    return 0;
}
