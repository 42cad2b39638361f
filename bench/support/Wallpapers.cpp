/*
 * Builds the set of wallpapers a bench works on, from pictures installed on the system.
 * CopyWallpapers first copies the files listed in Sources, then renders or rescales some of the
 * installed pictures into sizes the packages lack, and finally lets TakingTurns interleave the
 * kinds. A kind is a plain number that ties Sources, the literals in CopyWallpapers and the table
 * of WallpaperKinds together, so the three have to change together. A missing source file ends the
 * process instead of giving a shorter set.
 */
#include "Wallpapers.h"

#include "platform/imaging/VipsLoader.h"

#include <vips/vips8>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace murivista::bench {

namespace {

// Both end in a slash because file names are appended to them directly.
const QString kMate = QStringLiteral("/usr/share/backgrounds/mate/");
const QString kGnome = QStringLiteral("/usr/share/backgrounds/gnome/");

struct Source {
    int kind;
    QStringList files;
};

// Kinds 0 to 4 are relative to kMate, 5 and 6 to kGnome; CopyWallpapers picks the directory by
// that boundary. Kinds 7 to 9 are absent here because their files are drawn, not copied.
const std::vector<Source>& Sources() {
    static const std::vector<Source> sources = {
        {0,
         {"abstract/Elephants.jpg", "desktop/GreenTraditional.jpg", "nature/Blinds.jpg",
          "nature/Dune.jpg", "nature/FreshFlower.jpg", "nature/GreenMeadow.jpg",
          "nature/RainDrops.jpg", "nature/Storm.jpg"}},
        {1,
         {"nature/Aqua.jpg", "nature/Garden.jpg", "nature/LadyBird.jpg", "nature/TwoWings.jpg",
          "nature/Wood.jpg", "nature/YellowFlower.jpg"}},
        {2, {"abstract/Elephants_3840x2160.jpg", "abstract/Elephants_5640x3172.jpg"}},
        {3,
         {"abstract/Arc-Colors-Transparent-Wallpaper.png", "abstract/Flow.png", "abstract/Gulp.png",
          "abstract/Silk.png", "abstract/Spring.png", "abstract/Waves.png",
          "desktop/Float-into-MATE.png", "desktop/MATE-Stripes-Dark.png",
          "desktop/MATE-Stripes-Light.png", "desktop/Stripes.png"}},
        {4,
         {"desktop/Ubuntu-Mate-Cold-no-logo.png", "desktop/Ubuntu-Mate-Dark-no-logo.png",
          "desktop/Ubuntu-Mate-Radioactive-no-logo.png", "desktop/Ubuntu-Mate-Warm-no-logo.png"}},
        {5, {"adwaita-l.webp", "pixels-d.webp", "truchet-l.webp", "wood-d.webp"}},
        {6, {"blobs-l.svg", "drool-d.svg"}},
    };
    return sources;
}

[[noreturn]] void Missing(const QString& path) {
    std::fprintf(stderr, "missing %s (Debian packages mate-backgrounds, gnome-backgrounds)\n",
                 qPrintable(path));
    std::exit(1);
}

// A GNOME drawing rendered at 5120 x 5120 and cut to 5120 x 2880: a real
// wallpaper as a large PNG with an alpha channel.
void DrawLargeRgbaPng(const QString& svg, const QString& png) {
    StartVips();
    vips::VImage drawn = vips::VImage::svgload(svg.toLocal8Bit().constData(),
                                               vips::VImage::option()->set("scale", 1.25));
    // Keeps the middle band: at a drawn height of 5120 the cut starts at row 1120 and leaves 1120
    // rows below. PNG compression is lossless, so its level affects the file's size and the time
    // to write it, not the pixels.
    drawn.crop(0, (drawn.height() - 2880) / 2, 5120, 2880)
        .pngsave(png.toLocal8Bit().constData(), vips::VImage::option()->set("compression", 6));
}

// A photograph blown up to 8000 x 8000, the largest JPEGs a camera gives.
void DrawHugeJpeg(const QString& photo, const QString& jpeg) {
    StartVips();
    vips::VImage picture = vips::VImage::new_from_file(photo.toLocal8Bit().constData());
    // Width and height get their own factors, so the result is square whatever the photograph's
    // shape: 5640 x 3172 is scaled by about 1.42 across and 2.52 down.
    picture
        .resize(8000.0 / picture.width(),
                vips::VImage::option()->set("vscale", 8000.0 / picture.height()))
        .jpegsave(jpeg.toLocal8Bit().constData(), vips::VImage::option()->set("Q", 90));
}

// A GNOME WebP cut down to 256 x 256: a small picture the change scales up.
void DrawSmallWebp(const QString& webp, const QString& small) {
    StartVips();
    // VIPS_SIZE_FORCE makes both sides exactly 256 by ignoring the aspect ratio; without it the
    // picture would only be fitted within that box.
    vips::VImage::thumbnail(
        webp.toLocal8Bit().constData(), 256,
        vips::VImage::option()->set("height", 256)->set("size", VIPS_SIZE_FORCE))
        .webpsave(small.toLocal8Bit().constData());
}

// One of each kind in turn, so that every few changes show every kind.
std::vector<Wallpaper> TakingTurns(const std::vector<Wallpaper>& wallpapers) {
    std::vector<Wallpaper> turns;
    // Round r takes the picture at position r of each kind and skips kinds that have run out: the
    // third round passes over kinds 2, 6, 8 and 9, which have two pictures each. The loop ends
    // once all pictures are placed, so a kind outside the table of WallpaperKinds would keep it
    // running forever.
    for (size_t round = 0; turns.size() < wallpapers.size(); ++round) {
        for (size_t kind = 0; kind < WallpaperKinds().size(); ++kind) {
            size_t seen = 0;
            for (const Wallpaper& wallpaper : wallpapers) {
                // `seen` advances only on a match of the kind, since && stops before it otherwise;
                // it is thus the position within the kind, not within the list.
                if (size_t(wallpaper.kind) == kind && seen++ == round) {
                    turns.push_back(wallpaper);
                }
            }
        }
    }
    return turns;
}

} // namespace

const std::vector<WallpaperKind>& WallpaperKinds() {
    // The position in this list is the kind's number, so a new entry belongs at the end unless the
    // numbers used elsewhere are shifted too.
    static const std::vector<WallpaperKind> kinds = {
        {QStringLiteral("JPEG up to 1920"), true},
        {QStringLiteral("JPEG 2560"), true},
        {QStringLiteral("JPEG photo 3840/5640"), true},
        {QStringLiteral("PNG with alpha"), true},
        {QStringLiteral("PNG opaque"), true},
        {QStringLiteral("WebP 4096"), false},
        {QStringLiteral("SVG 4096"), false},
        {QStringLiteral("PNG RGBA 5120x2880"), true},
        {QStringLiteral("JPEG 8000x8000"), true},
        {QStringLiteral("WebP 256 scaled up"), false},
    };
    return kinds;
}

std::vector<Wallpaper> CopyWallpapers(const QString& directory) {
    QDir().mkpath(directory);
    std::vector<Wallpaper> wallpapers;
    for (const Source& source : Sources()) {
        for (const QString& file : source.files) {
            const QString from = (source.kind >= 5 ? kGnome : kMate) + file;
            // The subdirectory is dropped and the copies lie side by side, so file names in
            // Sources must be unique across its folders.
            const QString to = QDir(directory).filePath(QFileInfo(file).fileName());
            if (!QFile::exists(from)) {
                Missing(from);
            }
            // QFile::copy does not overwrite: a file already at `to` stays as it is and is still
            // listed.
            QFile::copy(from, to);
            wallpapers.push_back({to, source.kind});
        }
    }
    // These drawings are not in Sources, so they need their own check that they exist. The size in
    // the new name tells the picture from its original.
    for (const char* svg : {"blobs-d.svg", "field-l.svg", "oceans.svg"}) {
        const QString from = kGnome + QLatin1String(svg);
        if (!QFile::exists(from)) {
            Missing(from);
        }
        const QString to = QDir(directory).filePath(QFileInfo(from).completeBaseName() +
                                                    QStringLiteral("-5120x2880.png"));
        DrawLargeRgbaPng(from, to);
        wallpapers.push_back({to, 7});
    }
    // The photographs here and the WebPs below are also listed in Sources, so the first loop has
    // already made sure they exist. An entry not listed there would need its own check.
    for (const char* photo : {"abstract/Elephants_5640x3172.jpg", "nature/Garden.jpg"}) {
        const QString to = QDir(directory).filePath(
            QFileInfo(QLatin1String(photo)).completeBaseName() + QStringLiteral("-8000x8000.jpg"));
        DrawHugeJpeg(kMate + QLatin1String(photo), to);
        wallpapers.push_back({to, 8});
    }
    for (const char* webp : {"adwaita-l.webp", "wood-d.webp"}) {
        const QString to = QDir(directory).filePath(
            QFileInfo(QLatin1String(webp)).completeBaseName() + QStringLiteral("-256.webp"));
        DrawSmallWebp(kGnome + QLatin1String(webp), to);
        wallpapers.push_back({to, 9});
    }
    return TakingTurns(wallpapers);
}

void Touch(const QString& path) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    // This overload throws std::filesystem::filesystem_error when the time cannot be set, for
    // example when the file does not exist; it does not create one.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now());
}

} // namespace murivista::bench
