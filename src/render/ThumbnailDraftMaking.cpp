#include "render/ThumbnailDraftMaking.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/BitmapFile.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/PictureWorkers.h"
#include "platform/imaging/VipsLoader.h"
#include "render/ThumbnailCache.h"

#include <QDir>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <future>

namespace murivista {

namespace {

// The temporaries are named like those of a thumbnail's own save, so that
// the start-up clears any a crash leaves behind.
const QString kDraftName = QStringLiteral("draft.wdt");

} // namespace

ThumbnailDraft MakeThumbnailDraft(const ThumbnailRequest& request,
                                  const QString& thumbnailDirectory) {
    ThumbnailDraft draft;
    ImagingControl control;
    FileInfo info;
    try {
        info = control.GetFileInfo(request.picturePath, 1);
    } catch (const ImagingError&) {
        return draft;
    }
    draft.isPicture = true;
    draft.width = info.Width;
    draft.height = info.Height;
    if (request.examineOnly) {
        return draft;
    }
    QByteArray bytes;
    try {
        LoadThumbnailPicture(control, request.picturePath, info);
        bytes = WindowsBitmapFile(control.Bitmap(), 24);
    } catch (const ImagingError&) {
        // The draft still says it is a picture and carries its size; only the thumbnail is left
        // unset.
        return draft;
    }
    draft.thumbnail = PreparedFile::Write(QDir(thumbnailDirectory).filePath(kDraftName), bytes);
    return draft;
}

QThreadPool& DraftWorkers() {
    QThreadPool& pool = PictureWorkers();
    // Waiting for the pool to finish ends its threads too.
    pool.waitForDone();
    return pool;
}

InlineThumbnailDrafts::InlineThumbnailDrafts(QString thumbnailDirectory)
    : thumbnailDirectory_(std::move(thumbnailDirectory)) {}

ThumbnailDraft InlineThumbnailDrafts::Take(const ThumbnailRequest& request) {
    return MakeThumbnailDraft(request, thumbnailDirectory_);
}

namespace {

// How long Take waits for a worker between two turns of the event loop.
constexpr std::chrono::milliseconds kWaitSlice(15);

} // namespace

struct PooledThumbnailDrafts::Job {
    ThumbnailRequest request;
    std::atomic<bool> forgotten{false};
    std::promise<ThumbnailDraft> promise;
    std::future<ThumbnailDraft> result = promise.get_future();
};

// A job already running finishes its one picture; its draft is taken and
// dropped on this thread, so no draft file outlives the job's forgetting.
void PooledThumbnailDrafts::DropDraft(Job& job) {
    try {
        const ThumbnailDraft unused = job.result.get();
    } catch (...) {
    }
}

PooledThumbnailDrafts::PooledThumbnailDrafts(QString thumbnailDirectory, QThreadPool& pool,
                                             std::function<void()> whileWaiting)
    : thumbnailDirectory_(std::move(thumbnailDirectory)), pool_(pool),
      whileWaiting_(std::move(whileWaiting)) {}

PooledThumbnailDrafts::~PooledThumbnailDrafts() {
    // Waits for the pool to get through the jobs still expected, so the pool must outlive this
    // object.
    ForgetExpected();
}

int PooledThumbnailDrafts::Lookahead() const {
    // With 4 threads, 32 requests.
    return 8 * pool_.maxThreadCount();
}

void PooledThumbnailDrafts::Expect(const ThumbnailRequest& request) {
    auto job = std::make_shared<Job>();
    job->request = request;
    expected_.push_back(job);
    unfinished_->fetch_add(1);
    pool_.start([job, directory = thumbnailDirectory_, unfinished = unfinished_,
                 threads = pool_.maxThreadCount()] {
        if (job->forgotten) {
            job->promise.set_value({});
        } else {
            try {
                job->promise.set_value(MakeThumbnailDraft(job->request, directory));
            } catch (...) {
                job->promise.set_exception(std::current_exception());
            }
        }
        // Fewer jobs left than threads: this one is about to be idle, with
        // the memory of its last picture given back.
        if (unfinished->fetch_sub(1) <= threads) {
            ForgetVipsThreadBuffers();
            ReturnFreedMemorySoon();
        }
    });
}

ThumbnailDraft PooledThumbnailDrafts::Take(const ThumbnailRequest& request) {
    while (!expected_.empty()) {
        const std::shared_ptr<Job> job = expected_.front();
        expected_.pop_front();
        if (job->request == request) {
            if (whileWaiting_) {
                while (job->result.wait_for(kWaitSlice) != std::future_status::ready) {
                    whileWaiting_();
                }
            }
            return job->result.get();
        }
        job->forgotten = true;
        DropDraft(*job);
    }
    return MakeThumbnailDraft(request, thumbnailDirectory_);
}

void PooledThumbnailDrafts::ForgetExpected() {
    // All are marked before the first wait; otherwise later jobs could start while an earlier one
    // is waited for.
    for (const std::shared_ptr<Job>& job : expected_) {
        job->forgotten = true;
    }
    for (const std::shared_ptr<Job>& job : expected_) {
        DropDraft(*job);
    }
    expected_.clear();
}

} // namespace murivista
