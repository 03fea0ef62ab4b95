#pragma once
// The countries a user picks from by name (the Spellings window): North
// America first, then those whose freephone and local-rate numbers are sold
// and advertised as words. tallamor-cli --country takes any country's code.

#include <array>
#include <string_view>

namespace tallamor {

struct OfferedCountry {
    std::string_view code;  // as --country takes it
    std::string_view name;
};

inline constexpr std::array<OfferedCountry, 18> kOfferedCountries = {{
    {"US", "United States, Canada"},
    {"GB", "United Kingdom"},
    {"IE", "Ireland"},
    {"AU", "Australia"},
    {"NZ", "New Zealand"},
    {"ZA", "South Africa"},
    {"DE", "Germany"},
    {"AT", "Austria"},
    {"CH", "Switzerland"},
    {"NL", "Netherlands"},
    {"BE", "Belgium"},
    {"FR", "France"},
    {"ES", "Spain"},
    {"IT", "Italy"},
    {"PT", "Portugal"},
    {"SE", "Sweden"},
    {"NO", "Norway"},
    {"DK", "Denmark"},
}};

}  // namespace tallamor
