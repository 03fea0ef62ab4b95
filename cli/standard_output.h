#pragma once
// Writing to standard output. A reader that goes away (a closed pipe, as
// with `| head -1`) ends the program quietly with status 0; a write that
// fails is an error.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

inline constexpr const char* kCannotWrite = "Cannot write to standard output";

// Writes all of data. False when the reader has gone away: the command then
// stops and the program ends with status 0. Throws CliError when a write fails.
bool WriteOrEnd(std::string_view data);

// Whether standard output is a regular file: writing there costs as much as
// making what is written.
bool OutputIsAFile();

// Writes blocks to standard output on a thread of its own while the caller
// makes the next one, so that words go into a file at the disk's speed rather
// than at the disk's and the generator's added together. One block is in
// flight at a time; each is copied first, so the caller may reuse its buffer.
class OverlappedOutput {
  public:
    explicit OverlappedOutput(std::size_t blockBytes);
    ~OverlappedOutput();
    OverlappedOutput(const OverlappedOutput&) = delete;
    OverlappedOutput& operator=(const OverlappedOutput&) = delete;

    // As WriteOrEnd for a block of at most blockBytes, though its write may
    // still run when this returns: false once the reader has gone away; a
    // CliError thrown for the block before that failed.
    bool Write(std::string_view block);
    // Waits for the last block: the same results.
    bool Finish();

  private:
    // Waits until no block is in flight; false or throws as Write says.
    bool Settled(std::unique_lock<std::mutex>& lock);
    void Run();

    std::vector<char> block_;
    std::size_t size_ = 0;
    bool pending_ = false;
    bool closing_ = false;
    bool ended_ = false;  // the reader went away
    std::exception_ptr failure_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread writer_;
};
