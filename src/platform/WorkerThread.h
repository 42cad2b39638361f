#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace murivista {

// One long-lived thread that runs jobs one after another, at a priority
// below the program's own, for work done ahead of time. A job gets nothing
// but what it captured and must hand its result back by value.
class WorkerThread {
public:
    WorkerThread();
    // Drops the jobs not started and waits for the one running.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace murivista
