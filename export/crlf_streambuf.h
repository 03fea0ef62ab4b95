#pragma once
// A text-mode output layer: every LF written through it reaches the target as
// CR LF; every other byte, a lone CR included, passes unchanged. Output is
// gathered in a buffer of its own and handed on in large pieces; a failure of
// the target shows at the latest when the stream is flushed.

#include <array>
#include <streambuf>
#include <string_view>

namespace tallamor {

class CrLfStreamBuf : public std::streambuf {
  public:
    explicit CrLfStreamBuf(std::streambuf& target) : target_(target) {}
    ~CrLfStreamBuf() override { Drain(); }

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

  private:
    // Appends bytes to the buffer, handing full buffers on; false on failure.
    bool Put(std::string_view bytes);
    // Hands the buffer on to the target; false when the target failed.
    bool Drain();

    std::streambuf& target_;
    std::array<char, 64 * 1024> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace tallamor
