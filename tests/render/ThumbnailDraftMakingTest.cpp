#include "render/ThumbnailDraftMaking.h"
#include "imaging/ImagingTestSupport.h"

#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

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

} // namespace
} // namespace murivista
