#include "render/ThumbnailDraftMaking.h"
#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/PictureWorkers.h"

#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <latch>
#include <mutex>
#include <set>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace murivista {
namespace {

// While the import waits for a worker's thumbnail, the window's events
// (Cancel, Esc, painting) must go on running: the only worker is held here
// until the waiting lets an event run.
TEST(PooledThumbnailDrafts, TakeLetsEventsRunWhileItWaitsForAWorker) {
    test::FixtureDir dir;
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString picture = dir.WriteImage(QStringLiteral("green.png"), green, "PNG");

    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    pool.start([&] {
        std::unique_lock lock(mutex);
        // A guard only: the test fails if this ever runs out.
        changed.wait_for(lock, std::chrono::seconds(60), [&] { return released; });
    });
    bool releasedWhileWaiting = false;
    {
        PooledThumbnailDrafts drafts(dir.Path(QStringLiteral(".")), pool, [&] {
            const std::lock_guard lock(mutex);
            if (!released) {
                released = true;
                releasedWhileWaiting = true;
            }
            changed.notify_all();
        });
        const ThumbnailRequest request{picture, false};
        drafts.Expect(request);
        const ThumbnailDraft draft = drafts.Take(request);
        EXPECT_TRUE(draft.isPicture);
        EXPECT_EQ(draft.width, 40);
        EXPECT_TRUE(draft.thumbnail && draft.thumbnail->Written().ok);
    }
    pool.waitForDone();
    EXPECT_TRUE(releasedWhileWaiting);
}

// Linux keeps a nice value for each thread.
int ThreadNice() {
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}

// The nice values of the threads `pool` runs a job on, one job a thread:
// each holds its thread until all have started, so that every thread the
// pool may have is started (from the calling thread) or taken. The threads
// stay in the pool.
std::set<int> NicesOfEveryThread(QThreadPool& pool) {
    const int threads = pool.maxThreadCount();
    std::latch started(threads);
    std::latch done(threads);
    std::mutex mutex;
    std::set<int> nices;
    for (int i = 0; i < threads; ++i) {
        pool.start([&] {
            {
                const std::lock_guard lock(mutex);
                nices.insert(ThreadNice());
            }
            started.arrive_and_wait();
            done.count_down();
        });
    }
    done.wait();
    return nices;
}

// Threads keep the priority of the thread that started them: Qt's scaling
// on the low-priority worker that makes the wallpaper ahead fills the shared
// pool with threads at its priority, and an import on those would lose the
// processor to everything else the user runs.
TEST(DraftWorkers, RunAtTheCallersPriorityAfterLowPriorityWorkStartedThePoolsThreads) {
    const int own = ThreadNice();
    if (own >= 19) {
        GTEST_SKIP() << "already at the lowest priority";
    }
    // No threads left from earlier tests: all are started below.
    PictureWorkers().waitForDone();
    std::set<int> startedLow;
    std::thread low([&] {
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), own + 4);
        startedLow = NicesOfEveryThread(PictureWorkers());
    });
    low.join();
    ASSERT_EQ(startedLow, std::set<int>{own + 4});

    EXPECT_EQ(NicesOfEveryThread(DraftWorkers()), std::set<int>{own});
}

} // namespace
} // namespace murivista
