#include "results_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "crlf_streambuf.h"

namespace tallamor {
namespace {

// Accepts the first `limit` bytes, then refuses every further byte; can also
// refuse to flush.
class FailingBuf : public std::streambuf {
  public:
    explicit FailingBuf(std::size_t limit, bool failSync = false)
        : limit_(limit), failSync_(failSync) {}
    const std::string& Written() const { return written_; }

  protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        const char c = traits_type::to_char_type(ch);
        return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        const std::size_t room = limit_ - written_.size();
        const std::size_t n = std::min(room, static_cast<std::size_t>(count));
        written_.append(data, n);
        return static_cast<std::streamsize>(n);
    }
    int sync() override { return failSync_ ? -1 : 0; }

  private:
    std::size_t limit_;
    bool failSync_;
    std::string written_;
};

ResultEntries EntriesOf(const std::vector<std::string>& list) {
    return {list.size(), [&list](std::size_t i) { return std::string_view(list[i]); }};
}

// The results file as it reaches the disk: through the text-mode layer.
std::string ResultsFile(std::string_view permuted, const std::vector<std::string>& list) {
    std::stringbuf file;
    CrLfStreamBuf text(file);
    std::ostream out(&text);
    WriteResultsFile(out, permuted, EntriesOf(list));
    return file.str();
}

const std::vector<std::string> kWordsOf23 = {"ad", "ae", "af", "bd", "be", "bf", "cd", "ce", "cf"};

TEST(WriteResultsFile, WritesTheHeaderAndOneCrLfLinePerEntry) {
    const std::string file = ResultsFile("23", kWordsOf23);
    EXPECT_EQ(file,
              "Created by Tallamor - Orlenby\r\n\r\n"
              "Number/Word = 23\r\n\r\n"
              "Permutations: 9\r\n\r\n"
              "ad\r\nae\r\naf\r\nbd\r\nbe\r\nbf\r\ncd\r\nce\r\ncf\r\n");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 15);
}

TEST(WriteResultsFile, EdgeEntriesAndHeaders) {
    struct Case {
        std::string name;
        std::string permuted;
        std::vector<std::string> entries;
        std::string tail;  // how the file must end
    };
    const Case cases[] = {
        {"no entries", "---", {}, "Number/Word = ---\r\n\r\nPermutations: 0\r\n\r\n"},
        {"one empty entry", "x", {""}, "Permutations: 1\r\n\r\n\r\n"},
        {"permuted with CR LF",
         "a\r\nb",
         {"w"},
         "Number/Word = a\r\r\nb\r\n\r\nPermutations: 1\r\n\r\nw\r\n"},
        {"entries with dashes",
         "1-800-2",
         {"1t00a-", "1v00c-"},
         "Number/Word = 1-800-2\r\n\r\nPermutations: 2\r\n\r\n1t00a-\r\n1v00c-\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = ResultsFile(c.permuted, c.entries);
        ASSERT_GE(file.size(), c.tail.size());
        EXPECT_EQ(file.substr(file.size() - c.tail.size()), c.tail);
        EXPECT_EQ(file.rfind("Created by Tallamor - Orlenby\r\n\r\n", 0), 0u);
    }
}

TEST(WriteResultsFile, AsksForEachEntryOnceInIndexOrder) {
    // Callers may hand out entries from a stream, ignoring the index.
    std::vector<std::size_t> asked;
    std::stringbuf file;
    std::ostream out(&file);
    WriteResultsFile(out, "2", {3, [&](std::size_t i) {
                                    asked.push_back(i);
                                    return std::string_view("w");
                                }});
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 2}));
}

TEST(WriteResultsFile, ThrowsWriteErrorWhenTheOutputFails) {
    const std::size_t full = ResultsFile("23", kWordsOf23).size();
    // Cut the output off at every byte, CR LF boundaries included.
    for (std::size_t limit = 0; limit < full; ++limit) {
        SCOPED_TRACE(limit);
        FailingBuf disk(limit);
        CrLfStreamBuf text(disk);
        std::ostream out(&text);
        EXPECT_THROW(WriteResultsFile(out, "23", EntriesOf(kWordsOf23)), WriteError);
    }
    FailingBuf roomy(full);
    CrLfStreamBuf text(roomy);
    std::ostream out(&text);
    EXPECT_NO_THROW(WriteResultsFile(out, "23", EntriesOf(kWordsOf23)));
    EXPECT_EQ(roomy.Written().size(), full);

    FailingBuf noFlush(full, /*failSync=*/true);
    CrLfStreamBuf flushText(noFlush);
    std::ostream flushOut(&flushText);
    EXPECT_THROW(WriteResultsFile(flushOut, "23", EntriesOf(kWordsOf23)), WriteError);
}

}  // namespace
}  // namespace tallamor
