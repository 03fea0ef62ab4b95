// Numbering plans of any text, and patterns of any text against any digits:
// a pattern compiles or is refused, a match ends within its bounds, and a
// plans file of any shape is read or refused and reads numbers without a
// fault.
//
// Input: a pattern, a line break, then digits to match it against; the whole
// input is also read as a plans file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "digit_pattern.h"
#include "phone_plans.h"
#include "plans_reader.h"

using namespace tallamor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view pattern_text = std::string_view(input).substr(0, newline);
    const std::string digits = newline == std::string::npos ? "" : input.substr(newline + 1);
    if (const std::optional<DigitPattern> pattern = DigitPattern::Compile(pattern_text)) {
        const bool whole = pattern->Matches(digits);
        std::vector<std::string> groups;
        const std::optional<std::size_t> start = pattern->MatchesStart(digits, &groups);
        if (start && *start > digits.size()) std::abort();
        if (start && groups.size() != pattern->GroupCount()) std::abort();
        if (whole && !start) std::abort();  // a whole match is a match at the start
    }

    const auto plans = PhonePlans::FromText("tallamor-phone-plans 1\n" + input);
    if (plans) {
        for (const std::string& id : plans->RegionIds()) {
            for (const char* written : {"0800-123456", "+44-800-1234567", "020-7946-0958", "12"}) {
                const auto reading = ReadWithPlans(*plans, written, id.c_str());
                if (reading && reading->grouped[sizeof reading->grouped - 1] != '\0') std::abort();
            }
        }
    }
    return 0;
}
