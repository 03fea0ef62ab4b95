#include "crlf_streambuf.h"

#include <algorithm>
#include <cstring>

namespace tallamor {

bool CrLfStreamBuf::Drain() {
    if (used_ > 0 && !failed_) {
        const auto size = static_cast<std::streamsize>(used_);
        failed_ = target_.sputn(buffer_.data(), size) != size;
    }
    used_ = 0;
    return !failed_;
}

bool CrLfStreamBuf::Put(std::string_view bytes) {
    while (!bytes.empty()) {
        if (used_ == buffer_.size() && !Drain()) return false;
        const std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, bytes.data(), n);
        used_ += n;
        bytes.remove_prefix(n);
    }
    return !failed_;
}

std::streambuf::int_type CrLfStreamBuf::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize CrLfStreamBuf::xsputn(const char* data, std::streamsize count) {
    std::string_view rest(data, static_cast<std::size_t>(count));
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        if (lf == std::string_view::npos) {
            if (!Put(rest)) return 0;
            break;
        }
        if (!Put(rest.substr(0, lf)) || !Put("\r\n")) return 0;
        rest.remove_prefix(lf + 1);
    }
    return count;
}

int CrLfStreamBuf::sync() {
    return Drain() && target_.pubsync() == 0 ? 0 : -1;
}

}  // namespace tallamor
