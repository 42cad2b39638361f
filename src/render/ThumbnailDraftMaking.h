#pragma once

#include "library/ThumbnailDrafts.h"

#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QThreadPool;

namespace murivista {

// One draft, made on the calling thread, whichever it is: the file examined
// (page 1), then, unless only that was asked, its thumbnail made as
// MakeThumbnail makes it and written to a temporary in `thumbnailDirectory`.
ThumbnailDraft MakeThumbnailDraft(const ThumbnailRequest& request,
                                  const QString& thumbnailDirectory);

// Drafts made when they are taken, on the caller's thread.
class InlineThumbnailDrafts final : public ThumbnailDrafts {
public:
    explicit InlineThumbnailDrafts(QString thumbnailDirectory);

    int Lookahead() const override { return 0; }
    void Expect(const ThumbnailRequest&) override {}
    ThumbnailDraft Take(const ThumbnailRequest& request) override;
    void ForgetExpected() override {}

private:
    QString thumbnailDirectory_;
};

// The shared pool of picture workers for an import or Redraw All
// Thumbnails: waits for the work in hand and ends the pool's threads, so
// that the run's jobs start new ones from the calling thread. A thread takes the priority of the
// one that starts it, and the pool may hold threads that Qt's scaling on the low-priority worker
// making the wallpaper ahead started: a run on those would give way to everything else the user
// runs.
QThreadPool& DraftWorkers();

// Drafts made ahead on a pool of worker threads, each job on nothing but
// its request's values; taken in the order the caller asks for them.
class PooledThumbnailDrafts final : public ThumbnailDrafts {
public:
    // `whileWaiting` runs again and again while Take waits for a worker (the
    // window's DoEvents, so that Cancel and painting are not held up).
    PooledThumbnailDrafts(QString thumbnailDirectory, QThreadPool& pool,
                          std::function<void()> whileWaiting = {});
    ~PooledThumbnailDrafts() override;
    PooledThumbnailDrafts(const PooledThumbnailDrafts&) = delete;
    PooledThumbnailDrafts& operator=(const PooledThumbnailDrafts&) = delete;

    // Enough to keep every worker busy while the caller works on a result.
    int Lookahead() const override;
    void Expect(const ThumbnailRequest& request) override;
    ThumbnailDraft Take(const ThumbnailRequest& request) override;
    // Jobs not started are dropped; a running one finishes its picture and
    // its temporary is removed.
    void ForgetExpected() override;

private:
    struct Job;
    static void DropDraft(Job& job);

    QString thumbnailDirectory_;
    QThreadPool& pool_;
    std::function<void()> whileWaiting_;
    std::deque<std::shared_ptr<Job>> expected_;
    // Jobs handed to the pool that have not ended.
    std::shared_ptr<std::atomic<int>> unfinished_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace murivista
