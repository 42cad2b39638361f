// imaging_bench thumbnails FILE...   MakeThumbnail's steps against libvips'
//                                     thumbnail (what vipsthumbnail -s 32x32! does)
// imaging_bench wallpaper FILE       load, resample to 1920 x 1080, save a 24-bit
//                                     bitmap, against libvips and ImageMagick
// imaging_bench thumbnail-once FILE  one thumbnail, for a peak-memory reading
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/VipsLoader.h"
#include "render/ThumbnailCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include <vips/vips8>

namespace {

using murivista::ImagingControl;

constexpr int kRounds = 5;

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MillisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Median milliseconds of each contender over `rounds` runs, after one
// warm-up run each; the contenders take turns, so a change in the machine's
// load touches all of them alike.
std::vector<double> MediansOf(const std::vector<std::function<void()>>& contenders,
                              int rounds = kRounds) {
    std::vector<std::vector<double>> times(contenders.size());
    for (const auto& work : contenders) {
        work();
    }
    for (int i = 0; i < rounds; ++i) {
        for (size_t c = 0; c < contenders.size(); ++c) {
            times[c].push_back(MillisecondsOf(contenders[c]));
        }
    }
    std::vector<double> medians;
    for (const auto& series : times) {
        medians.push_back(MedianOf(series));
    }
    return medians;
}

QByteArray Local(const QString& path) {
    return path.toLocal8Bit();
}

int Thumbnails(const QStringList& files) {
    QTemporaryDir out;
    std::vector<double> ratios;
    std::printf("%-44s %10s %10s %7s\n", "file", "ours ms", "vips ms", "ratio");
    for (const QString& file : files) {
        const QString thumb = out.filePath(QStringLiteral("t.wdt"));
        const QString reference = out.filePath(QStringLiteral("t.jpg"));
        ImagingControl picture2;
        const std::vector<double> medians = MediansOf({
            [&] { murivista::WriteThumbnail(picture2, file, thumb); },
            [&] {
                vips::VImage::thumbnail(
                    Local(file).constData(), 32,
                    vips::VImage::option()->set("height", 32)->set("size", VIPS_SIZE_FORCE))
                    .write_to_file(Local(reference).constData());
            },
        });
        const double ours = medians[0];
        const double vips = medians[1];
        ratios.push_back(ours / vips);
        std::printf("%-44s %10.2f %10.2f %7.2f\n", qPrintable(QFileInfo(file).fileName()), ours,
                    vips, ours / vips);
    }
    std::printf("median ratio over %zu files: %.2f\n", ratios.size(), MedianOf(ratios));
    return 0;
}

void RunProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
}

int Wallpaper(const QString& file) {
    // libvips' own .bmp writer is ImageMagick's, one of its optional modules;
    // finding a loader by content loads them.
    murivista::FindVipsLoader(file);
    QTemporaryDir out;
    const QString bmp = out.filePath(QStringLiteral("w.bmp"));
    ImagingControl lead1;
    auto vipsThumbnail = [&] {
        return vips::VImage::thumbnail(
            Local(file).constData(), 1920,
            vips::VImage::option()->set("height", 1080)->set("size", VIPS_SIZE_FORCE));
    };
    const std::vector<double> medians = MediansOf({
        [&] {
            const murivista::FileInfo& info = lead1.GetFileInfo(file, 1);
            lead1.Load(file, info.BitsPerPixel, info.Page, 1);
            lead1.Size(1920, 1080, murivista::kSizeResample);
            lead1.Save(bmp, murivista::format::Bmp, 24, -1, false);
        },
        // libvips has no bitmap writer of its own: `vips thumbnail ... x.bmp`
        // goes through ImageMagick; the pixels alone show the cost of
        // decoding and resizing.
        [&] {
            vipsThumbnail().write_to_file(Local(out.filePath(QStringLiteral("v.bmp"))).constData());
        },
        [&] {
            size_t size = 0;
            g_free(vipsThumbnail().write_to_memory(&size));
        },
        [&] {
            RunProcess(QStringLiteral("convert"), {file, "-resize", "1920x1080!", "-type",
                                                   "TrueColor", out.filePath("m.bmp")});
        },
    });
    const double ours = medians[0];
    std::printf("ours (load, resample, 24-bit bitmap): %8.1f ms\n", ours);
    std::printf("libvips thumbnail + save .bmp:        %8.1f ms   ratio %.2f\n", medians[1],
                ours / medians[1]);
    std::printf("libvips thumbnail to memory only:     %8.1f ms   ratio %.2f\n", medians[2],
                ours / medians[2]);
    std::printf("ImageMagick convert -resize:          %8.1f ms   ratio %.2f\n", medians[3],
                ours / medians[3]);
    return 0;
}

int ThumbnailOnce(const QString& file) {
    QTemporaryDir out;
    ImagingControl picture2;
    murivista::WriteThumbnail(picture2, file, out.filePath(QStringLiteral("t.wdt")));
    std::printf("%d x %d\n", picture2.BitmapWidth(), picture2.BitmapHeight());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: imaging_bench thumbnails|wallpaper|thumbnail-once FILE...\n");
        return 2;
    }
    // As the program starts it: without libvips' optional modules.
    murivista::StartVips();
    const QString mode = arguments.first();
    if (mode == QLatin1String("thumbnails")) {
        return Thumbnails(arguments.mid(1));
    }
    if (mode == QLatin1String("wallpaper")) {
        return Wallpaper(arguments.at(1));
    }
    return ThumbnailOnce(arguments.at(1));
}
