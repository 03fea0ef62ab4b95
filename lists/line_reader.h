#pragma once
// The lines of a file descriptor, read in large blocks, each with its number.
// A line longer than kMaxLineBytes is not kept whole: its first bytes come
// back marked too long and the rest is skipped, so no line, however long,
// takes more memory than that. A line ends at LF; a CR before it stays.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallamor {

inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

class LineReader {
  public:
    explicit LineReader(int fd);

    enum class Status { Line, End, Error };
    // The next line (line(), number(), tooLong()), the end of the input, or a
    // read error (error() holds errno).
    Status Next();

    // The bytes read ahead and not yet taken (whole lines, then perhaps the
    // start of one), without reading more; none inside a line too long to
    // keep. A caller that can pass over many lines at once looks at them here
    // and takes them with Skip. Valid until the next call.
    std::string_view Ahead() const;
    // Takes the first `lines` whole lines of Ahead(), `bytes` long.
    void Skip(std::size_t bytes, std::size_t lines);

    // Valid until the next call.
    std::string_view line() const { return line_; }
    std::size_t number() const { return number_; }
    bool tooLong() const { return tooLong_; }
    int error() const { return error_; }

  private:
    Status Take(std::size_t lineEnd, std::size_t next);

    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // unread bytes: [begin_, end_)
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool skipping_ = false;  // inside a line too long to keep
    std::string kept_;       // the first bytes of that line
    std::string_view line_;
    std::size_t number_ = 0;
    bool tooLong_ = false;
    int error_ = 0;
};

}  // namespace tallamor
