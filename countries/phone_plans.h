#pragma once
// The numbering plans of every country, read from phone-plans.txt, which
// make_phone_plans writes at build time from libphonenumber's metadata. A
// region's patterns are compiled when a number first asks for it, so a run
// pays only for the countries it reads.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "digit_pattern.h"
#include "mapped_file.h"

namespace tallamor {

// Numbers of one kind: their lengths (empty: any the region has) and pattern.
struct NumberKind {
    std::vector<int> lengths;
    DigitPattern pattern;
};

// How a region writes numbers that match pattern and whose first digits
// match leading (if any): rule, with $1, $2 ... for the pattern's groups.
struct NumberGrouping {
    DigitPattern pattern;
    std::string rule;
    std::optional<DigitPattern> leading;
    std::string trunkRule;  // the first group as written at home (0$1), or empty
};

struct PhoneRegion {
    std::string id;  // GB, or 001 for a plan of no country
    int countryCode = 0;
    bool mobileToken = false;  // its mobile numbers carry a token after the country code
    std::string trunkDigits;   // the trunk prefix dialled at home (0), if any: for tests
    std::optional<DigitPattern> internationalPrefix;
    std::optional<DigitPattern> trunkPrefix;  // as reading strips it
    bool trunkPrefixRewritten = false;        // reading rewrites it, not only strips it
    std::optional<DigitPattern> leading;      // a shared country code's numbers of this region
    NumberKind general;
    std::vector<int> localLengths;  // lengths dialled only within an area
    std::vector<NumberKind> kinds;
    std::vector<NumberGrouping> groupings;
    std::vector<NumberGrouping> worldGroupings;  // empty: as groupings
    std::vector<std::string> examples;           // a valid number of each kind: for tests
};

class PhonePlans {
  public:
    // Nothing when the file is missing, cut short or of another version.
    static std::unique_ptr<PhonePlans> Read(const std::filesystem::path& path);
    // The same from the file's text.
    static std::unique_ptr<PhonePlans> FromText(std::string text);

    // The region (GB), or nullptr when there is none or its plan uses a
    // form that cannot be read here. Safe from several threads at once.
    const PhoneRegion* Region(std::string_view id) const;
    bool HasRegion(std::string_view id) const;

    // The ids of the regions of a country code, the main one first; empty
    // when no region has it. A plan of no country goes by +code (+800).
    const std::vector<std::string>& RegionsOf(int countryCode) const;

    // Every region's id, in the file's order.
    std::vector<std::string> RegionIds() const;

  private:
    struct Entry {
        std::string_view block;  // the region's lines in text_
        std::once_flag compiled;
        std::unique_ptr<PhoneRegion> region;  // after compiled: nullptr when it cannot be read
    };

    static std::unique_ptr<PhonePlans> Indexed(std::unique_ptr<PhonePlans> plans);

    MappedFile mapped_;
    std::string owned_;
    std::string_view text_;  // the file's text, in mapped_ or owned_
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
    std::vector<std::string> order_;
    std::map<int, std::vector<std::string>> regionsOfCode_;
};

}  // namespace tallamor
