#include "platform/WorkerThread.h"

#include <QtGlobal>
#include <future>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace murivista {

namespace {

// A nice value of 10 on Linux, where each thread has its own: the work is
// done in time to spare and must not hold up what the user is doing.
void LowerThisThreadsPriority() {
#if defined(Q_OS_LINUX)
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#elif defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

thread_local WorkerThread* tWorker = nullptr;

} // namespace

WorkerThread::WorkerThread()
    : programPriorityThread_([this] { Serve(atProgramPriority_); }), thread_([this] {
          LowerThisThreadsPriority();
          tWorker = this;
          Serve(jobs_);
      }) {}

WorkerThread::~WorkerThread() {
    // The worker first: its job may wait on the other thread.
    Stop(jobs_, thread_);
    Stop(atProgramPriority_, programPriorityThread_);
}

void WorkerThread::Post(std::function<void()> job) {
    Post(jobs_, std::move(job));
}

void WorkerThread::AtProgramPriority(const std::function<void()>& work) {
    if (tWorker == nullptr) {
        work();
        return;
    }
    std::promise<void> done;
    Post(tWorker->atProgramPriority_, [&] {
        try {
            work();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    done.get_future().get();
}

void WorkerThread::Post(Queue& queue, std::function<void()> job) {
    {
        const std::lock_guard lock(queue.mutex);
        queue.jobs.push_back(std::move(job));
    }
    queue.wake.notify_one();
}

void WorkerThread::Stop(Queue& queue, std::thread& thread) {
    {
        const std::lock_guard lock(queue.mutex);
        queue.stopping = true;
        queue.jobs.clear();
    }
    queue.wake.notify_one();
    thread.join();
}

void WorkerThread::Serve(Queue& queue) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(queue.mutex);
            queue.wake.wait(lock, [&] { return queue.stopping || !queue.jobs.empty(); });
            if (queue.stopping) {
                return;
            }
            job = std::move(queue.jobs.front());
            queue.jobs.pop_front();
        }
        job();
    }
}

} // namespace murivista
