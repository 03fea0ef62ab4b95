#include "standard_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "cli_error.h"

bool WriteOrEnd(std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EPIPE) return false;
            throw CliError(kCannotWrite, ExitStatus::WriteFailed);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool OutputIsAFile() {
    struct stat status {};
    return fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode);
}

OverlappedOutput::OverlappedOutput(std::size_t blockBytes)
    : block_(blockBytes), writer_([this] { Run(); }) {}

OverlappedOutput::~OverlappedOutput() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

bool OverlappedOutput::Settled(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return !pending_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return !ended_;
}

bool OverlappedOutput::Write(std::string_view block) {
    std::unique_lock lock(mutex_);
    if (!Settled(lock)) return false;
    std::copy(block.begin(), block.end(), block_.begin());
    size_ = block.size();
    pending_ = true;
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool OverlappedOutput::Finish() {
    std::unique_lock lock(mutex_);
    return Settled(lock);
}

void OverlappedOutput::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || closing_; });
        if (!pending_) return;
        lock.unlock();
        bool written = false;
        std::exception_ptr failure;
        try {
            written = WriteOrEnd(std::string_view(block_.data(), size_));
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        ended_ = ended_ || (!written && !failure);
        failure_ = failure;
        pending_ = false;
        changed_.notify_all();
    }
}
