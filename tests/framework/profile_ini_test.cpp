#include "profile_ini.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using tallamor::testing_support::ReadFile;
using tallamor::testing_support::TempFolder;
using tallamor::testing_support::WriteFile;

struct ReadCase {
    const char* name;
    std::string text;
    const char* section;
    const char* entry;
    std::optional<std::string> expected;
};

TEST(IniRead, FindsTheFirstMatchingSectionAndEntry) {
    const ReadCase cases[] = {
        {"plain", "[A]\nx=1\n", "A", "x", "1"},
        {"names ignore case", "[touch tones]\nPLAY=0\n", "Touch Tones", "Play", "0"},
        {"blanks around names and value", "[ A ]\n \t x  =  5 \t\n", "A", "x", "5"},
        {"names with inner blanks", "[Results]\nUpper Case = 1\n", "Results", "Upper Case", "1"},
        {"CRLF lines", "[A]\r\nx=1\r\n", "A", "x", "1"},
        {"no final line end", "[A]\nx=12", "A", "x", "12"},
        {"empty value", "[A]\nx=\n", "A", "x", ""},
        {"value with an equals sign", "[A]\nx=a=b\n", "A", "x", "a=b"},
        {"first entry wins", "[A]\nx=1\nx=2\n", "A", "x", "1"},
        {"first section wins", "[A]\nx=1\n[a]\nx=2\n", "A", "x", "1"},
        {"only the first section is searched", "[A]\ny=1\n[A]\nx=2\n", "A", "x", std::nullopt},
        {"comment line", "[A]\n;x=1\n  ; x=2\nx=3\n", "A", "x", "3"},
        {"only a comment", "[A]\n;x=1\n", "A", "x", std::nullopt},
        {"entry of another section", "[B]\nx=1\n[A]\ny=2\n", "A", "x", std::nullopt},
        {"entry before any section", "x=1\n[A]\n", "A", "x", std::nullopt},
        {"missing section", "[B]\nx=1\n", "A", "x", std::nullopt},
        {"name is a prefix", "[A]\nxx=1\n[AB]\nx=2\n", "A", "x", std::nullopt},
        {"empty text", "", "A", "x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniRead(c.text, c.section, c.entry), c.expected) << c.name;
    }
}

struct WriteCase {
    const char* name;
    std::string before;
    std::string after;  // with A/x set to 1
};

// Every byte but the entry's own line stays; a new entry goes after the last
// non-blank line of its section; lines we add follow the file's line ends.
TEST(IniWrite, ChangesOnlyTheEntrysLine) {
    const WriteCase cases[] = {
        {"empty file", "", "[A]\nx=1\n"},
        {"change existing line", "; c\n[A]\n  X = 7 \ny=2\n", "; c\n[A]\nx=1\ny=2\n"},
        {"change last line without line end", "[A]\nx=7", "[A]\nx=1"},
        {"change in the first of two sections", "[A]\nx=7\n[a]\nx=8\n", "[A]\nx=1\n[a]\nx=8\n"},
        {"add before blank separator lines", "[A]\ny=2\n\n\n[B]\nz=3\n",
         "[A]\ny=2\nx=1\n\n\n[B]\nz=3\n"},
        {"add in the last section before trailing blanks", "[A]\ny=2\n\n", "[A]\ny=2\nx=1\n\n"},
        {"add to an empty section", "[A]\n[B]\n", "[A]\nx=1\n[B]\n"},
        {"add after a header without line end", "[A]", "[A]\nx=1\n"},
        {"add after an entry without line end", "[A]\ny=2", "[A]\ny=2\nx=1\n"},
        {"commented entry stays", "[A]\n;x=7\n", "[A]\n;x=7\nx=1\n"},
        {"same entry in another section stays", "[B]\nx=7\n[A]\ny=2\n",
         "[B]\nx=7\n[A]\ny=2\nx=1\n"},
        {"add section at the end", "; c\n[B]\nz=3\n", "; c\n[B]\nz=3\n[A]\nx=1\n"},
        {"add section to a file without final line end", "[B]\nz=3", "[B]\nz=3\n[A]\nx=1\n"},
        {"CRLF: change", "[A]\r\nx=7\r\ny=2\r\n", "[A]\r\nx=1\r\ny=2\r\n"},
        {"CRLF: add entry", "[A]\r\ny=2\r\n\r\n[B]\r\n", "[A]\r\ny=2\r\nx=1\r\n\r\n[B]\r\n"},
        {"CRLF: add entry without final line end", "[A]\r\ny=2", "[A]\r\ny=2\r\nx=1\r\n"},
        {"CRLF: add section", "[B]\r\nz=3\r\n", "[B]\r\nz=3\r\n[A]\r\nx=1\r\n"},
    };
    for (const auto& c : cases) {
        const std::string written = IniWrite(c.before, "A", "x", "1");
        EXPECT_EQ(written, c.after) << c.name;
        EXPECT_EQ(IniRead(written, "A", "x"), "1") << c.name;
    }
}

TEST(ParseLeadingInt, TakesTheLeadingDecimalClampedToInt) {
    const std::pair<const char*, int> cases[] = {
        {"12abc", 12},
        {" -3", -3},
        {"abc", 0},
        {"", 0},
        {"+7", 7},
        {"-", 0},
        {"\t42 ", 42},
        {"1 2", 1},
        {"0x10", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
        {"0000000000000000000012", 12},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseLeadingInt(text), expected) << '"' << text << '"';
    }
}

TEST(ReadProfileFile, ReadsRegularFilesUpTo16MiB) {
    TempFolder folder;
    const std::string bytes("[A]\r\nx=1\r\n\0tail", 14);
    WriteFile(folder / "small.INI", bytes);
    EXPECT_EQ(ReadProfileFile(folder / "small.INI"), bytes);
    WriteFile(folder / "empty.INI", "");
    EXPECT_EQ(ReadProfileFile(folder / "empty.INI"), "");

    WriteFile(folder / "limit.INI", "");
    fs::resize_file(folder / "limit.INI", 16u << 20);
    const auto limit = ReadProfileFile(folder / "limit.INI");
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->size(), 16u << 20);
}

TEST(ReadProfileFile, GivesNothingForWhatIsNoProfile) {
    TempFolder folder;
    WriteFile(folder / "huge.INI", "");
    fs::resize_file(folder / "huge.INI", (16u << 20) + 1);
    fs::create_directory(folder / "folder.INI");
    for (const char* name : {"missing.INI", "folder.INI", "huge.INI"}) {
        EXPECT_EQ(ReadProfileFile(folder / name), std::nullopt) << name;
    }
}

TEST(WriteProfileFile, CreatesTheFolder) {
    TempFolder folder;
    const fs::path path = folder / "a/b/tallamor.INI";
    ASSERT_TRUE(WriteProfileFile(path, "[A]\nx=1\n"));
    EXPECT_EQ(ReadFile(path), "[A]\nx=1\n");
}

TEST(WriteProfileFile, ReplacesTheFileAsAWhole) {
    TempFolder folder;
    const fs::path path = folder / "tallamor.INI";
    WriteFile(path, "old content\n");
    // A second name for the old file: writing in place would change it too.
    fs::create_hard_link(path, folder / "old.INI");
    ASSERT_TRUE(WriteProfileFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ReadFile(folder / "old.INI"), "old content\n");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"old.INI", "tallamor.INI"}));
}

TEST(WriteProfileFile, FailsWhereNoFileCanBe) {
    TempFolder folder;
    WriteFile(folder / "plain", "x");
    fs::create_directory(folder / "folder.INI");
    for (const char* name : {"plain/tallamor.INI", "folder.INI"}) {
        EXPECT_FALSE(WriteProfileFile(folder / name, "[A]\n")) << name;
    }
    EXPECT_EQ(ReadFile(folder / "plain"), "x");
    EXPECT_TRUE(fs::is_empty(folder / "folder.INI"));
}

}  // namespace
