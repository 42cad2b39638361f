/*
 * Makes monitor wallpapers on up to three workers before a change needs them, and hands each out
 * once. Prepare fills jobs_, and Take, Discard and KeepForNextStart empty it. Worker and owner
 * share only a job's stage and its promised result, while jobs_ itself belongs to the owning
 * thread. Monitors kept by an earlier run enter as jobs already finished, with their pixels still
 * on disk.
 */
#include "render/MonitorPreparer.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/VipsLoader.h"
#include "render/MonitorWallpapers.h"

#include <QFile>
#include <algorithm>
#include <chrono>

namespace murivista {
namespace {

// The worker moves a job from kQueued to kRunning, the owner from kQueued to kDropped; both use a
// compare-exchange, so just one of them succeeds. A finished job stays at kRunning, and its future
// tells that it is done. Discard may also set kDropped on a running job, whose picture Make then
// throws away.
enum Stage { kQueued, kRunning, kDropped };

// As many pictures at once as a change on three or four monitors asks for,
// without taking every core from the user.
constexpr size_t kMostWorkers = 3;

} // namespace

MonitorPreparer::Result MonitorPreparer::Make(const WallpaperOrder& order,
                                              const std::atomic<int>& stage) {
    Result result;
    // Taken before reading: a file changed while it is read no longer matches.
    const std::optional<FileStamp> stamp = StampOf(order.path);
    if (stamp) {
        QImage monitor = MakeMonitorWallpaper(order);
        if (!monitor.isNull() && stage != kDropped) {
            result = {stamp, std::move(monitor)};
        }
    }
    ForgetVipsThreadBuffers();
    ReturnFreedMemorySoon();
    return result;
}

MonitorPreparer::Job MonitorPreparer::Start(const WallpaperOrder& order, size_t worker) {
    while (workers_.size() <= worker) {
        workers_.push_back(std::make_unique<WorkerThread>());
    }
    // Shared with the posted task, which may look at the stage after the job itself is gone from
    // jobs_.
    auto stage = std::make_shared<std::atomic<int>>(kQueued);
    auto promise = std::make_shared<std::promise<Result>>();
    Job job{order, stage, promise->get_future(), std::nullopt};
    workers_[worker]->Post([order, stage, promise] {
        int queued = kQueued;
        if (!stage->compare_exchange_strong(queued, kRunning)) {
            promise->set_value({});
            return;
        }
        promise->set_value(Make(order, *stage));
    });
    return job;
}

void MonitorPreparer::Prepare(const QVector<WallpaperOrder>& orders) {
    std::vector<Job> kept;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        // A job already in hand moves over as it is, so a decode under way is not begun again. For
        // orders A, B, A with A in hand, the first A is moved, B is started, and the second A is
        // found in `kept` and skipped.
        const auto held = std::find_if(jobs_.begin(), jobs_.end(),
                                       [&](const Job& job) { return job.order == orders[i]; });
        if (held != jobs_.end()) {
            kept.push_back(std::move(*held));
            jobs_.erase(held);
        } else if (std::none_of(kept.begin(), kept.end(),
                                [&](const Job& job) { return job.order == orders[i]; })) {
            // The worker follows from the position in `orders`: positions 0 to 4 go to workers 0,
            // 1, 2, 0, 1, counting those that needed no start.
            kept.push_back(Start(orders[i], size_t(i) % kMostWorkers));
        }
    }
    // By now jobs_ holds only what was not asked for again; discarding any earlier would drop the
    // jobs worth keeping.
    Discard();
    jobs_ = std::move(kept);
}

std::optional<QImage> MonitorPreparer::Take(const WallpaperOrder& order) {
    const auto held = std::find_if(jobs_.begin(), jobs_.end(),
                                   [&](const Job& job) { return job.order == order; });
    if (held == jobs_.end()) {
        return std::nullopt;
    }
    // Out of jobs_ before anything is tested, so a second call for the same order finds nothing,
    // however this one ends.
    Job job = std::move(*held);
    jobs_.erase(held);
    // Not started yet (its worker is busy with another): the change makes
    // it at once rather than after that one.
    int queued = kQueued;
    if (job.stage->compare_exchange_strong(queued, kDropped)) {
        return std::nullopt;
    }
    // Blocks while the worker is still making it. The stamp from before the decode is then
    // compared with the file's stamp now, so a change during the decode or since makes the result
    // useless.
    Result result = job.result.get();
    if (!result.stamp || StampOf(order.path) != result.stamp) {
        Forget(job);
        return std::nullopt;
    }
    QImage monitor = job.kept ? TakeKeptMonitor(*job.kept) : std::move(result.monitor);
    if (monitor.isNull()) {
        return std::nullopt;
    }
    return monitor;
}

QVector<WallpaperOrder> MonitorPreparer::Orders() const {
    QVector<WallpaperOrder> orders;
    for (const Job& job : jobs_) {
        orders.append(job.order);
    }
    return orders;
}

bool MonitorPreparer::AllMade() const {
    // A wait of zero seconds only polls. With no jobs the answer is true.
    return std::all_of(jobs_.begin(), jobs_.end(), [](const Job& job) {
        return job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void MonitorPreparer::Discard() {
    for (const Job& job : jobs_) {
        job.stage->store(kDropped);
        Forget(job);
    }
    jobs_.clear();
}

void MonitorPreparer::Forget(const Job& job) {
    if (job.kept) {
        QFile::remove(job.kept->file);
    }
}

void MonitorPreparer::KeepForNextStart(const QString& preparedFile) {
    QVector<MadeMonitor> made;
    for (Job& job : jobs_) {
        int queued = kQueued;
        if (job.stage->compare_exchange_strong(queued, kDropped)) {
            continue; // not started: its worker hands back nothing
        }
        Result result = job.result.get();
        // Pixels from an earlier run are read into memory here, before KeepMonitors clears the
        // files beside `preparedFile`. The stamp is passed on unchecked, as Take compares it in
        // the next run.
        QImage monitor = job.kept ? TakeKeptMonitor(*job.kept) : std::move(result.monitor);
        if (result.stamp && !monitor.isNull()) {
            made.append({job.order, *result.stamp, std::move(monitor)});
        }
    }
    jobs_.clear();
    KeepMonitors(preparedFile, made);
}

void MonitorPreparer::TakeUpKept(const QString& preparedFile) {
    for (KeptMonitor& kept : TakeUpKeptMonitors(preparedFile)) {
        // A promise already fulfilled and a stage past kQueued make this look like a finished job:
        // the owner cannot drop it as not started, and get() returns at once. The braces are
        // evaluated left to right, so the order is copied before `kept` is moved from.
        std::promise<Result> done;
        done.set_value({kept.stamp, QImage()});
        jobs_.push_back({kept.order, std::make_shared<std::atomic<int>>(kRunning),
                         done.get_future(), std::move(kept)});
    }
}

} // namespace murivista
