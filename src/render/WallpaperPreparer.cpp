#include "render/WallpaperPreparer.h"

#include "platform/MemoryUse.h"
#include "platform/OwnFiles.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"
#include "platform/imaging/VipsLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace murivista {

namespace {

enum Stage { kQueued, kRunning, kDropped };

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Beside the bitmap, "<name>.next.<suffix>".
QString NextFileFor(const QString& bitmapPath, const QString& suffix) {
    const QFileInfo bitmap(bitmapPath);
    return bitmap.dir().filePath(bitmap.completeBaseName() + QStringLiteral(".next.") + suffix);
}

} // namespace

WallpaperPreparer::WallpaperPreparer(const QString& bitmapPath)
    : bitmapPath_(bitmapPath),
      preparedFile_(NextFileFor(bitmapPath, QFileInfo(bitmapPath).suffix())),
      noteFile_(NextFileFor(bitmapPath, QStringLiteral("txt"))) {
    TakeUpKept();
    monitors_.TakeUpKept(preparedFile_);
}

WallpaperPreparer::~WallpaperPreparer() {
    if (!kept_) {
        Discard();
    }
}

// What the last run kept stands as a job already done; its pixels are read
// only if its order comes.
void WallpaperPreparer::TakeUpKept() {
    const std::optional<KeptWallpaper> kept = TakeKeptWallpaperNote(noteFile_);
    if (!kept || !IsOwnFile(preparedFile_)) {
        return;
    }
    std::promise<Result> done;
    done.set_value({kept->stamp, {QImage(), kept->style}, kept->bitmap});
    job_ = Job{kept->order, std::make_shared<std::atomic<int>>(kRunning), done.get_future()};
}

WallpaperPreparer::Result WallpaperPreparer::Make(const WallpaperOrder& order, const QString& file,
                                                  const std::atomic<int>& stage) {
    Result result;
    // Taken before reading: a file changed while it is read no longer matches.
    const std::optional<FileStamp> stamp = StampOf(order.path);
    if (!stamp) {
        return result;
    }
    try {
        ImagingControl control;
        WallpaperPixels pixels = MakeWallpaperPixels(control, order);
        control.ReleaseBitmap();
        if (stage == kDropped) {
            return result;
        }
        WriteWallpaperBitmap(pixels, file);
        result.pixels = std::move(pixels);
        result.stamp = stamp;
    } catch (const ImagingError&) {
        // Not prepared: the change does it in full and reports the failure.
    }
    ForgetVipsThreadBuffers();
    ReturnFreedMemorySoon();
    return result;
}

void WallpaperPreparer::Prepare(const WallpaperOrder& order) {
    if (job_ && job_->order == order) {
        return;
    }
    Drop();
    auto stage = std::make_shared<std::atomic<int>>(kQueued);
    auto promise = std::make_shared<std::promise<Result>>();
    job_ = Job{order, stage, promise->get_future()};
    worker_.Post([order, file = preparedFile_, stage, promise] {
        int queued = kQueued;
        if (!stage->compare_exchange_strong(queued, kRunning)) {
            promise->set_value({});
            return;
        }
        promise->set_value(Make(order, file, *stage));
    });
}

std::optional<WallpaperPixels> WallpaperPreparer::Take(const WallpaperOrder& order) {
    std::optional<WallpaperPixels> pixels = Claim(order);
    if (pixels && !PlaceClaimed()) {
        return std::nullopt;
    }
    return pixels;
}

std::optional<WallpaperPixels> WallpaperPreparer::Claim(const WallpaperOrder& order) {
    if (!job_ || job_->order != order) {
        return std::nullopt;
    }
    Job job = std::move(*job_);
    job_.reset();
    // Not started yet (the worker is busy with an older order): the change
    // is done at once in full rather than after both.
    int queued = kQueued;
    if (job.stage->compare_exchange_strong(queued, kDropped)) {
        return std::nullopt;
    }
    Result result = job.result.get();
    if (!result.stamp || StampOf(order.path) != result.stamp) {
        return std::nullopt;
    }
    if (result.pixels.bitmap.isNull() && (result.pixels.bitmap = ReadKept(result.seal)).isNull()) {
        QFile::remove(preparedFile_);
        return std::nullopt;
    }
    // What stands there now must be the bitmap written, not a link moved
    // into the wallpaper's place.
    if (!IsOwnFile(preparedFile_)) {
        return std::nullopt;
    }
    return std::move(result.pixels);
}

bool WallpaperPreparer::PlaceClaimed() {
    std::error_code error;
    std::filesystem::rename(NativePath(preparedFile_), NativePath(bitmapPath_), error);
    return !error;
}

// The kept bitmap, when it is still the one its note was written for.
QImage WallpaperPreparer::ReadKept(const BitmapSeal& seal) const {
    const std::unique_ptr<QFile> file = OpenOwnFile(preparedFile_);
    if (!file || SealOf(*file) != seal) {
        return {};
    }
    return LoadPictureFrom(*file);
}

// The seal of the prepared bitmap as it stands; one still kept from the
// last run only while it is as it was sealed then.
std::optional<BitmapSeal> WallpaperPreparer::SealToKeep(const Result& result) const {
    const std::unique_ptr<QFile> bitmap = OpenOwnFile(preparedFile_);
    const std::optional<BitmapSeal> seal = bitmap ? SealOf(*bitmap) : std::nullopt;
    if (!seal || (result.pixels.bitmap.isNull() && *seal != result.seal)) {
        return std::nullopt;
    }
    return seal;
}

void WallpaperPreparer::Discard() {
    monitors_.Discard();
    if (job_) {
        job_->stage->store(kDropped);
        // Jobs run in order: once the last one has ended, nothing writes the
        // prepared file any more.
        job_->result.wait();
        job_.reset();
    }
    QFile::remove(preparedFile_);
}

void WallpaperPreparer::KeepForNextStart() {
    // The first monitor's note first: a logout that cuts the end of the run
    // short should lose the other monitors, not the one every start uses.
    kept_ = KeepFirstMonitor();
    if (!kept_) {
        QFile::remove(preparedFile_);
    }
    monitors_.KeepForNextStart(preparedFile_);
}

bool WallpaperPreparer::KeepFirstMonitor() {
    if (!job_) {
        return false;
    }
    Job job = std::move(*job_);
    job_.reset();
    int queued = kQueued;
    if (job.stage->compare_exchange_strong(queued, kDropped)) {
        job.result.wait(); // the worker hands back nothing for it
        return false;
    }
    const Result result = job.result.get();
    if (!result.stamp) {
        return false;
    }
    const std::optional<BitmapSeal> seal = SealToKeep(result);
    return seal && WriteKeptWallpaperNote(noteFile_,
                                          {job.order, *result.stamp, result.pixels.style, *seal});
}

void WallpaperPreparer::Drop() {
    // A job already running finishes on its own; the next one overwrites
    // what it wrote before its own result is handed out.
    if (job_) {
        job_->stage->store(kDropped);
        job_.reset();
    }
}

} // namespace murivista
