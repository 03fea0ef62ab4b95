// The text-mode writer on any bytes and any split into writes: each LF comes
// out as CR LF and every other byte as it was.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "crlf_streambuf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 17;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::stringbuf target;
    tallamor::CrLfStreamBuf textMode(target);
    std::ostream out(&textMode);
    for (std::size_t i = 0; i < text.size(); i += chunk) {
        if (chunk == 1) {
            out.put(text[i]);
        } else {
            out.write(text.data() + i,
                      static_cast<std::streamsize>(std::min(chunk, text.size() - i)));
        }
    }
    out.flush();

    std::string expected;
    for (char c : text) {
        if (c == '\n') expected += '\r';
        expected += c;
    }
    if (!out || target.str() != expected) std::abort();
    return 0;
}
