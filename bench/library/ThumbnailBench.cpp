// Makes the thumbnails of N new pictures one after another into a thumbnail
// directory that fills up as it goes, as adding a directory of pictures
// does, for 1 000 and 5 000 pictures, and prints how the time grows (linear
// work grows about 5x).

#include "engine/Program.h"
#include "library/ThumbnailPaths.h"
#include "platform/FileSystem.h"
#include "platform/RandomSource.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/VipsLoader.h"
#include "render/ThumbnailCache.h"
#include "support/QuietServices.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using namespace murivista;
using murivista::bench::QuietServices;

namespace {

// Returns the total seconds for `pictures` thumbnails. The pictures and the library entries are
// prepared before the clock starts, so only the MakeThumbnail calls are timed.
double SecondsToMakeThumbnails(int pictures) {
    QTemporaryDir home;
    const QString pictureDir = QDir(home.path()).filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictureDir);
    // One small JPEG is encoded here and then copied for the other pictures, which is quicker than
    // encoding thousands. save() picks the format from the .jpg suffix.
    QImage sample(64, 48, QImage::Format_RGB32);
    sample.fill(QColor(40, 120, 200));
    const QString first = QDir(pictureDir).filePath(QStringLiteral("picture00000.jpg"));
    sample.save(first);
    QuietServices quiet;
    SystemClock clock;
    MixingRandomSource random;
    Program program(HomeDirectory(home.path()),
                    Services{quiet, quiet, clock, random, quiet, quiet, quiet, quiet, quiet});
    MakeThumbnailDir(program.Home());
    Library& library = program.library();
    const qint16 folder = library.AppendFolder(QStringLiteral("Imported"));
    for (int n = 0; n < pictures; ++n) {
        // Pads the number to five digits, so 42 gives picture00042.jpg and 0 gives the same path
        // as `first`.
        const QString path =
            QDir(pictureDir)
                .filePath(QStringLiteral("picture%1.jpg").arg(n, 5, 10, QLatin1Char('0')));
        // Picture 0 is the source of the copies and already lies in place.
        if (n > 0) {
            QFile::copy(first, path);
        }
        // The count is read before the picture is added, so the first picture gets number 1.
        library.AppendPicture(folder,
                              Picture::FromPath(path, library.FolderAt(folder).PictureCount() + 1));
    }
    ImagingControl picture2;
    const auto start = std::chrono::steady_clock::now();
    // Slots count from 1. The slot is a qint16 and all pictures share one folder, so a run must
    // stay below 32 767 pictures; 5000 fits.
    for (qint16 slot = 1; slot <= library.FolderAt(folder).PictureCount(); ++slot) {
        MakeThumbnail(program, picture2, folder, slot);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One case-insensitive lookup of a name that is not there, by listing.
double ListingLookupMs(int files) {
    QTemporaryDir directory;
    // The names all begin with "picture", so "Missing.wdt" matches none of them in upper or lower
    // case and no match can end the search early.
    for (int n = 0; n < files; ++n) {
        QFile(QDir(directory.path()).filePath(QStringLiteral("picture%1.wdt").arg(n)))
            .open(QIODevice::WriteOnly);
    }
    const auto start = std::chrono::steady_clock::now();
    // The mean of 20 lookups; making the files is over before the clock starts.
    constexpr int kRuns = 20;
    for (int run = 0; run < kRuns; ++run) {
        FindCaseInsensitive(directory.path(), QStringLiteral("Missing.wdt"));
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count() /
           kRuns;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt chooses its platform plugin while QGuiApplication is constructed, so this has to be set
    // before it. With "offscreen" the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    StartVips();
    SecondsToMakeThumbnails(100); // the decoders and the disk warmed up
    // Each call works in its own temporary home, so the 5000 run does not start in a directory
    // filled by the 1000 run.
    const double small = SecondsToMakeThumbnails(1000);
    const double large = SecondsToMakeThumbnails(5000);
    std::printf("Thumbnails made one after another into a filling directory\n");
    // Seconds for 1000 pictures and milliseconds for one are the same number, so `small` is
    // printed twice: 2.5 s is 2.5 ms each.
    std::printf("  1 000 pictures: %6.2f s  (%.2f ms each)\n", small, small);
    // Seconds for 5000 pictures divided by 5 give milliseconds for one: 12.5 s is 2.5 ms each.
    std::printf("  5 000 pictures: %6.2f s  (%.2f ms each)\n", large, large / 5);
    std::printf("  growth: %.2fx (linear: 5)\n", large / small);
    std::printf("For comparison, listing the full directory for one lookup, as each new\n"
                "thumbnail did before: %.2f ms\n",
                ListingLookupMs(5000));
    return 0;
}
