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

    // Runs `work` and waits for it: from a job, on a thread of this worker's
    // at the program's own priority; elsewhere, here. For work that starts
    // threads which outlive it and serve the whole program (libvips' pool):
    // a thread keeps the priority it started with, and one started at a
    // lower priority cannot be raised again. What `work` throws is thrown here.
    static void AtProgramPriority(const std::function<void()>& work);

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
    };
    static void Serve(Queue& queue);
    static void Post(Queue& queue, std::function<void()> job);
    static void Stop(Queue& queue, std::thread& thread);

    Queue atProgramPriority_;
    Queue jobs_;
    std::thread programPriorityThread_; // started by the owner, at its priority
    std::thread thread_;
};

} // namespace murivista
