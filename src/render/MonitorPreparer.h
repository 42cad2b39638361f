#pragma once

#include "platform/FileSystem.h"
#include "platform/WorkerThread.h"
#include "render/KeptMonitors.h"
#include "render/WallpaperBitmap.h"

#include <QImage>
#include <QVector>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace murivista {

// The monitors of the next change made ahead, each whole as it shows its
// order (the order's screen being the monitor's size, or the box around
// them all): decoded side by side on workers at low priority. The workers
// see only the orders' plain values; only the thread that owns this object
// takes what they made. At the end of a run they are kept on disk for the
// next one (KeptMonitors.h).
class MonitorPreparer {
public:
    MonitorPreparer() = default;
    MonitorPreparer(const MonitorPreparer&) = delete;
    MonitorPreparer& operator=(const MonitorPreparer&) = delete;

    // Starts making each of `orders` that is neither made nor being made,
    // and drops what was made for any other order.
    void Prepare(const QVector<WallpaperOrder>& orders);

    // The monitor made for `order` when its picture file is still the one
    // read, waiting for it when it is being made; once. Empty otherwise
    // (not asked for, not started yet, or not readable), and the change
    // makes it itself.
    std::optional<QImage> Take(const WallpaperOrder& order);

    // The orders in hand, made or being made, in the order asked.
    QVector<WallpaperOrder> Orders() const;
    // True when every order in hand is made (or found unreadable): a change
    // now waits for none of them.
    bool AllMade() const;

    // Drops everything; a job running finishes on its own.
    void Discard();

    // At the end of a run: leaves every monitor made (waiting for one being
    // made) on disk beside `preparedFile`, the file the first monitor's
    // wallpaper is made into, for the next run's first change; what an
    // earlier run left there goes. Holds nothing afterwards.
    void KeepForNextStart(const QString& preparedFile);
    // At the start of a run: takes up what the last one kept there, each
    // taken by the same rules as one made in this run.
    void TakeUpKept(const QString& preparedFile);

private:
    struct Result {
        std::optional<FileStamp> stamp; // the picture file as read; empty when it failed
        QImage monitor;
    };
    struct Job {
        WallpaperOrder order;
        std::shared_ptr<std::atomic<int>> stage;
        std::future<Result> result;
        std::optional<KeptMonitor> kept; // its pixels still on disk, from the last run
    };

    static Result Make(const WallpaperOrder& order, const std::atomic<int>& stage);
    Job Start(const WallpaperOrder& order, size_t worker);
    // Removes what the job holds on disk.
    static void Forget(const Job& job);

    std::vector<Job> jobs_;
    std::vector<std::unique_ptr<WorkerThread>> workers_; // last: stopped first
};

} // namespace murivista
