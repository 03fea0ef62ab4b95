#include "crlf_streambuf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace tallamor {
namespace {

TEST(CrLfStreamBuf, WritesEachLineFeedAsCrLfAndLeavesEverythingElse) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a\nb", "a\r\nb"},
        {"\n\n", "\r\n\r\n"},
        {"x\ry", "x\ry"},      // a lone CR stays
        {"a\r\n", "a\r\r\n"},  // CR LF gets a second CR
        {std::string("\0\n\xFF", 3), std::string("\0\r\n\xFF", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        // A block at once and byte by byte take different paths.
        std::stringbuf block;
        CrLfStreamBuf blockText(block);
        std::ostream(&blockText)
            .write(c.in.data(), static_cast<std::streamsize>(c.in.size()))
            .flush();
        EXPECT_EQ(block.str(), c.out);

        std::stringbuf bytes;
        CrLfStreamBuf byteText(bytes);
        std::ostream out(&byteText);
        for (char ch : c.in) out.put(ch);
        out.flush();  // the layer hands its output on in pieces
        EXPECT_TRUE(out.good());
        EXPECT_EQ(bytes.str(), c.out);
    }
}

}  // namespace
}  // namespace tallamor
