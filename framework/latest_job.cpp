/*
 * One worker thread sleeps until a job waits, lets the requests settle, runs the newest job
 * outside the lock and posts its result to the UI thread. The mutex guards the waiting job, its
 * time stamp, the generation count and the stop flag. The generation is compared before posting
 * and again on delivery, which is how an overtaken result is recognised.
 */
#include "latest_job.h"

#include <QMetaObject>
#include <QObject>

LatestJob::LatestJob(std::chrono::milliseconds settle)
    : settle_(settle), receiver_(std::make_unique<QObject>()), worker_([this] { Work(); }) {}

LatestJob::~LatestJob() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_ = nullptr;
    }
    wake_.notify_one();
    // Joined outside the lock, since Work needs the mutex to see stopping_ and return.
    worker_.join();
}

void LatestJob::Request(Job job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        requestedAt_ = std::chrono::steady_clock::now();
        ++generation_;
    }
    wake_.notify_one();
}

void LatestJob::Cancel() {
    const std::lock_guard lock(mutex_);
    // No wake-up is needed: a settling worker wakes by its deadline at the latest and finds
    // nothing to run.
    waiting_ = nullptr;
    ++generation_;
}

void LatestJob::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (stopping_) return;
        // Until the requests settle: each new one restarts the wait.
        const auto settled = [this] {
            return stopping_ || !waiting_ ||
                   std::chrono::steady_clock::now() >= requestedAt_ + settle_;
        };
        while (!settled()) wake_.wait_until(lock, requestedAt_ + settle_);
        if (stopping_) return;
        if (!waiting_) continue;  // cancelled meanwhile
        Job job = std::move(waiting_);
        waiting_ = nullptr;
        const std::uint64_t generation = generation_;
        lock.unlock();
        Then then;
        try {
            then = job();
        } catch (...) {
            // A job reports its own failures; one that throws shows nothing.
        }
        // Frees what the job captured while unlocked, so that no destructor runs under the mutex.
        job = nullptr;
        lock.lock();
        if (then && generation == generation_ && !stopping_) {
            // Checked again on the UI thread: a request may come before it runs.
            QMetaObject::invokeMethod(
                receiver_.get(),
                [this, generation, then = std::move(then)] {
                    bool latest = false;
                    {
                        const std::lock_guard uiLock(mutex_);
                        latest = generation == generation_;
                    }
                    // Runs after uiLock is released, so the result may itself call Request or
                    // Cancel.
                    if (latest) then();
                },
                Qt::QueuedConnection);
        }
    }
}
