#pragma once
// LatestJob: work that could hold up a window for longer than a frame (a
// search as the user types) runs on a thread of its own, one job at a time,
// and only the newest request counts. A request first waits `settle` for a
// newer one to take its place (a burst of keystrokes makes one search); a
// newer request replaces one still waiting; and when a job overtaken by a
// newer request finishes, its result is dropped. So what reaches the window
// always belongs to the latest request.
//
// A job runs on the worker thread and returns what to do with its result,
// which then runs on the UI thread. Jobs share no state with the UI thread
// but what they capture; state kept between jobs is only ever touched by
// jobs, one at a time.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

class LatestJob {
  public:
    using Then = std::function<void()>;  // runs on the UI thread
    using Job = std::function<Then()>;   // runs on the worker thread

    explicit LatestJob(std::chrono::milliseconds settle);
    // Waits for a job that is running; a waiting one never starts.
    ~LatestJob();
    LatestJob(const LatestJob&) = delete;
    LatestJob& operator=(const LatestJob&) = delete;

    // From the UI thread.
    void Request(Job job);
    // Drops the waiting job and the result of the running one.
    void Cancel();

  private:
    void Work();

    const std::chrono::milliseconds settle_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Job waiting_;
    std::chrono::steady_clock::time_point requestedAt_;
    std::uint64_t generation_ = 0;  // requests and cancels so far
    bool stopping_ = false;
    // Receives results on the UI thread; results still queued for it when it
    // goes are dropped with it.
    std::unique_ptr<QObject> receiver_;
    std::thread worker_;  // last: started once everything above exists
};
