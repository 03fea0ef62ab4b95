#pragma once
// FdStreamBuf: an output buffer over a file descriptor it does not own. Bytes
// are gathered and handed to write(2) in large pieces. The first failure stops
// all further writing and keeps its errno, so a caller can tell a reader that
// went away (EPIPE) from a full disk.

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <vector>

namespace tallamor {

class FdStreamBuf : public std::streambuf {
  public:
    // Pieces small enough to stay in the CPU cache until the kernel has
    // copied them: 1 MiB pieces made saving a 250 MB file up to twice as slow.
    static constexpr std::size_t kBufferBytes = std::size_t{64} << 10;

    explicit FdStreamBuf(int fd = -1);
    FdStreamBuf(const FdStreamBuf&) = delete;
    FdStreamBuf& operator=(const FdStreamBuf&) = delete;
    // Drops what is still buffered: the descriptor may be closed by now.
    ~FdStreamBuf() override = default;

    // Starts writing to fd, at its current offset; drops anything buffered.
    void Attach(int fd);

    // Reserves the disk space of each piece before writing it, so a piece
    // that does not fit fails before it changes a byte of the file.
    void ReserveBeforeWriting() { reserve_ = true; }

    // Writes out what is buffered. False after any failure.
    bool Flush();

    // The errno of the first failure; 0 while there was none.
    int Error() const { return error_; }

    // Bytes the descriptor has taken so far.
    std::uint64_t Written() const { return written_; }

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

  private:
    bool WriteOut(const char* data, std::size_t size);

    int fd_ = -1;
    std::vector<char> buffer_;
    bool reserve_ = false;
    int error_ = 0;
    std::uint64_t written_ = 0;
};

}  // namespace tallamor
