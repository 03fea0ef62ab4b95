#include "line_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace tallamor {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

struct Read {
    std::vector<std::string> lines;  // as returned; a too long one marked with a leading '!'
    bool error = false;
};

Read ReadAll(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    LineReader reader(fd);
    Read read;
    for (;;) {
        const LineReader::Status status = reader.Next();
        if (status != LineReader::Status::Line) {
            read.error = status == LineReader::Status::Error;
            break;
        }
        EXPECT_EQ(reader.number(), read.lines.size() + 1);
        std::string shown = reader.tooLong() ? "!" : "";
        shown += reader.line();
        read.lines.push_back(shown);
    }
    ::close(fd);
    return read;
}

// The first bytes of a line too long to keep, marked as ReadAll marks them.
std::string Cut(char c) {
    std::string cut = "!";
    cut.append(kMaxLineBytes, c);
    return cut;
}

TEST(LineReader, SplitsAtLineFeedsAndCutsOnlyOverlongLines) {
    TempFolder folder;
    const std::string longest(kMaxLineBytes, '7');
    const std::string tooLong(3 * (1 << 20), '8');  // over several blocks
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", {}},
        {"lines", "1\n22\r\n\n333\n", {"1", "22\r", "", "333"}},
        {"no line feed at the end", "1\n22", {"1", "22"}},
        {"the longest line kept", longest + "\n5", {longest, "5"}},
        {"one byte more cut", longest + "8\n5", {Cut('7'), "5"}},
        {"a too long line cut", "1\n" + tooLong + "\n5\n", {"1", Cut('8'), "5"}},
        {"a too long last line", tooLong, {Cut('8')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder / "list.txt", c.text);
        const Read read = ReadAll((folder / "list.txt").string());
        EXPECT_FALSE(read.error);
        EXPECT_EQ(read.lines, c.lines);
    }
    EXPECT_TRUE(ReadAll(folder.Path().string()).error) << "a folder cannot be read";
}

}  // namespace
}  // namespace tallamor
