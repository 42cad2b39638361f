#pragma once

#include "platform/FileSystem.h"
#include "platform/WorkerThread.h"
#include "render/KeptWallpaperNote.h"
#include "render/MonitorPreparer.h"
#include "render/WallpaperBitmap.h"

#include <QImage>
#include <QString>
#include <atomic>
#include <future>
#include <memory>
#include <optional>

namespace murivista {

// Makes the next wallpaper ahead of its change, on a worker thread at low
// priority: decoded, resized and written as a bitmap beside the real one.
// The worker sees only the order's plain values and
// hands back a plain result, which only the thread that owns this object
// takes. At most one wallpaper is held. One kept at the end of a run (see
// KeepForNextStart) is taken up by the next run's preparer. The other
// monitors of the change, and this one at other monitors' sizes, are made
// ahead beside it (monitors()), in memory, and kept on disk with it.
class WallpaperPreparer {
public:
    // `bitmapPath`: the wallpaper bitmap the prepared one will replace.
    explicit WallpaperPreparer(const QString& bitmapPath);
    // Waits for the job in hand and deletes what it wrote, unless kept.
    ~WallpaperPreparer();
    WallpaperPreparer(const WallpaperPreparer&) = delete;
    WallpaperPreparer& operator=(const WallpaperPreparer&) = delete;

    // Starts making `order`, dropping what was prepared for another order.
    void Prepare(const WallpaperOrder& order);

    // The wallpaper prepared for `order` when the picture file is still the
    // one read (same size and time of writing), waiting for it when it is
    // being made: its bitmap is moved over the real one and its pixels
    // handed back. Empty otherwise, and the change is done in full.
    std::optional<WallpaperPixels> Take(const WallpaperOrder& order);

    // Take in two steps: the pixels first, its bitmap left where it was made
    // until PlaceClaimed moves it over the real one (false when it cannot).
    // Nothing is prepared in between.
    std::optional<WallpaperPixels> Claim(const WallpaperOrder& order);
    bool PlaceClaimed();

    // Drops what was prepared, for every monitor, and deletes its bitmap,
    // waiting for a job that is running.
    void Discard();

    // At the end of a run: leaves the wallpaper prepared (waiting for a job
    // that is running) on disk with a note of what it was made of, so that
    // the first change of the next run need not make it again. Discards it
    // when there is none or the note cannot be written. The other monitors
    // made are kept beside it.
    void KeepForNextStart();

    // The file a prepared bitmap is written to.
    const QString& PreparedFile() const { return preparedFile_; }

    // The wallpapers of the change's other monitors made ahead.
    MonitorPreparer& monitors() { return monitors_; }
    const MonitorPreparer& monitors() const { return monitors_; }

private:
    struct Result {
        std::optional<FileStamp> stamp; // the picture file as read; empty when it failed
        WallpaperPixels pixels;         // a null bitmap: still only on disk, as sealed
        BitmapSeal seal;
    };
    struct Job {
        WallpaperOrder order;
        std::shared_ptr<std::atomic<int>> stage; // kQueued, kRunning, kDropped
        std::future<Result> result;
    };

    static Result Make(const WallpaperOrder& order, const QString& file,
                       const std::atomic<int>& stage);
    void Drop();
    bool KeepFirstMonitor();
    void TakeUpKept();
    QImage ReadKept(const BitmapSeal& seal) const;
    std::optional<BitmapSeal> SealToKeep(const Result& result) const;

    QString bitmapPath_;
    QString preparedFile_;
    QString noteFile_;
    std::optional<Job> job_;
    bool kept_ = false;
    MonitorPreparer monitors_;
    WorkerThread worker_; // last: stopped first
};

} // namespace murivista
