#pragma once
// A text-mode output layer: every LF written through it reaches the target as
// CR LF; every other byte, a lone CR included, passes unchanged.

#include <streambuf>
#include <string_view>

namespace tallamor {

class CrLfStreamBuf : public std::streambuf {
public:
    explicit CrLfStreamBuf(std::streambuf& target) : target_(target) {}

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool Put(std::string_view bytes);

    std::streambuf& target_;
};

}  // namespace tallamor
