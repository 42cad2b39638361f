#include "platform/WorkerThread.h"
#include "platform/imaging/VipsLoader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace murivista::test {
namespace {

int ThreadNice() {
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}

// Each thread of this process but `except`, with its nice value.
std::map<QString, int> NicesOfThreads(const QString& except) {
    std::map<QString, int> nices;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tid == except) {
            continue;
        }
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue; // ended meanwhile
        }
        const QByteArray text = stat.readAll();
        // The fields after the name in parentheses; the nice value is the 19th field.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        nices[tid] = fields.size() > 16 ? fields[16].toInt() : -100;
    }
    return nices;
}

// libvips keeps its pool's threads for the whole run, each at the priority
// of the thread that made it: a picture decoded ahead at a low priority must
// not leave the pool threads a later change's picture waits on at that
// priority.
TEST(ProgramPriority, APictureDecodedByTheLowPriorityWorkerLeavesNoThreadAtItsPriority) {
    const int own = ThreadNice();
    if (own >= 10) {
        GTEST_SKIP() << "already at the worker's priority";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.ppm"));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path, "PPM"));

    WorkerThread worker;
    std::promise<std::pair<QString, QImage>> done;
    worker.Post([&] {
        const QString tid = QString::number(syscall(SYS_gettid));
        done.set_value({tid, OpenPendingPicture({path, "ppmload", {}}, 1)->Decode()});
    });
    auto [workerTid, decoded] = done.get_future().get();
    ASSERT_EQ(decoded.size(), picture.size());
    EXPECT_EQ(decoded.pixelColor(10, 10), QColor(Qt::darkCyan));
    for (const auto& [tid, nice] : NicesOfThreads(workerTid)) {
        EXPECT_EQ(nice, own) << "thread " << tid.toStdString();
    }
}

// What the work throws reaches the job that asked for it.
TEST(ProgramPriority, WorkRunsAtTheProgramsPriorityAndItsErrorReachesTheJob) {
    const int own = ThreadNice();
    WorkerThread worker;
    std::promise<std::pair<int, bool>> done;
    worker.Post([&] {
        int nice = -100;
        bool thrown = false;
        try {
            WorkerThread::AtProgramPriority([&] {
                nice = ThreadNice();
                throw std::runtime_error("failed");
            });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        done.set_value({nice, thrown});
    });
    const auto [nice, thrown] = done.get_future().get();
    EXPECT_EQ(nice, own);
    EXPECT_TRUE(thrown);
}

} // namespace
} // namespace murivista::test
