#include "number_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace tallamor {
namespace {

TEST(NumberField, TakesTheLineOrOneFieldOfCsvAndTsv) {
    const struct {
        std::string line;
        std::size_t column;
        std::string field;
    } cases[] = {
        {"1-800-356-9377", 0, "1-800-356-9377"},
        {"1-800-356-9377\r", 0, "1-800-356-9377"},
        {"a,b, 800 356 9377 ,d", 3, " 800 356 9377 "},
        {"a,b,c", 1, "a"},
        {"a,b,c", 4, ""},
        {"a,b,", 3, ""},
        {"\"(800) 356-9377\",toll free", 1, "(800) 356-9377"},
        {"x,\"say \"\"hi\"\", then\",y", 2, "say \"hi\", then"},
        {"x, \"8,0\" ,y", 2, "8,0 "},
        {"name\t1-800-356-9377\tx,y", 2, "1-800-356-9377"},
        {"name\t1,2\t3", 2, "1,2"},
        {"\"unclosed,1", 1, "unclosed,1"},
        // A tab inside quotes is part of a CSV field, not a TSV line.
        {"\"Main\tline\",1-800-356-9377", 2, "1-800-356-9377"},
        {"\"say \"\"\t\"\"\", 800 356 9377", 2, " 800 356 9377"},
        {"\"a,b\"\t800 356 9377", 2, "800 356 9377"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " column " + std::to_string(c.column));
        EXPECT_EQ(NumberField(c.line, c.column), c.field);
    }
}

}  // namespace
}  // namespace tallamor
