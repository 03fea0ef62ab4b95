#include "plans_reader.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "plan_reading.h"

namespace tallamor {

namespace {

// The library's bounds on a national significant number.
constexpr std::size_t kShortestNumber = 2;
constexpr std::size_t kLongestNumber = 17;
constexpr std::size_t kLongestCountryCode = 3;

bool Has(const std::vector<int>& lengths, std::size_t length) {
    return std::find(lengths.begin(), lengths.end(), static_cast<int>(length)) != lengths.end();
}

bool IsOfKind(const NumberKind& kind, std::string_view number) {
    if (!kind.lengths.empty() && !Has(kind.lengths, number.size())) return false;
    return kind.pattern.Matches(number);
}

// Whether the region's plan has the number, as a number of any kind.
bool HasNumber(const PhoneRegion& region, std::string_view number) {
    if (!IsOfKind(region.general, number)) return false;
    return std::any_of(region.kinds.begin(), region.kinds.end(),
                       [number](const NumberKind& kind) { return IsOfKind(kind, number); });
}

// How a number's length fits the region, as the library tests it.
enum class LengthFit { kPossible, kTooShort, kTooLong, kLocalOnly, kInvalid };

std::optional<LengthFit> FitOf(const PhoneRegion& region, std::size_t length) {
    const std::vector<int>& lengths = region.general.lengths;
    if (lengths.empty()) return std::nullopt;
    if (lengths.front() == -1) return LengthFit::kInvalid;
    if (Has(region.localLengths, length)) return LengthFit::kLocalOnly;
    const int actual = static_cast<int>(length);
    if (actual == lengths.front()) return LengthFit::kPossible;
    if (actual < lengths.front()) return LengthFit::kTooShort;
    if (actual > lengths.back()) return LengthFit::kTooLong;
    return Has(lengths, length) ? LengthFit::kPossible : LengthFit::kInvalid;
}

// digits without the trunk prefix, if it has one and the rest still reads
// as a number wherever the whole did.
std::string WithoutTrunkPrefix(const PhoneRegion& region, const std::string& digits) {
    const std::optional<std::size_t> prefix = region.trunkPrefix->MatchesStart(digits);
    if (!prefix) return digits;
    std::string rest = digits.substr(*prefix);
    const DigitPattern& any = region.general.pattern;
    if (any.Matches(digits) && !any.Matches(rest)) return digits;
    return rest;
}

// Where the first $N of rule is from at on, or npos.
std::size_t NextGroup(std::string_view rule, std::size_t at) {
    for (at = rule.find('$', at); at != std::string_view::npos; at = rule.find('$', at + 1)) {
        if (at + 1 < rule.size() && rule[at + 1] >= '0' && rule[at + 1] <= '9') return at;
    }
    return std::string_view::npos;
}

// Whether rule is of the one form the plans use: text, and $N for group N.
bool IsPlainRule(std::string_view rule) {
    if (rule.find('\\') != std::string_view::npos) return false;
    for (std::size_t at = rule.find('$'); at != std::string_view::npos;
         at = rule.find('$', at + 1)) {
        if (NextGroup(rule, at) != at) return false;
    }
    return true;
}

// rule with each $N replaced by group N; nothing for a rule of another form.
std::optional<std::string> Substituted(std::string_view rule,
                                       const std::vector<std::string>& groups) {
    if (!IsPlainRule(rule)) return std::nullopt;
    std::string text;
    std::size_t at = 0;
    for (std::size_t group = NextGroup(rule, 0); group != std::string_view::npos;
         group = NextGroup(rule, at)) {
        const auto n = static_cast<std::size_t>(rule[group + 1] - '0');
        if (n == 0 || n > groups.size()) return std::nullopt;
        text.append(rule, at, group - at);
        text += groups[n - 1];
        at = group + 2;
    }
    text.append(rule, at);
    return text;
}

// The rule with its first group written as at home: trunkRule (0$1) with
// that group's $N for its $1.
std::optional<std::string> WithTrunkRule(const std::string& rule, const std::string& trunkRule) {
    const std::size_t first = NextGroup(rule, 0);
    if (first == std::string::npos) return rule;
    if (!IsPlainRule(trunkRule)) return std::nullopt;
    std::string home;
    std::size_t at = 0;
    for (std::size_t group = NextGroup(trunkRule, 0); group != std::string::npos;
         group = NextGroup(trunkRule, at)) {
        if (trunkRule[group + 1] != '1') return std::nullopt;
        home.append(trunkRule, at, group - at);
        home.append(rule, first, 2);
        at = group + 2;
    }
    home.append(trunkRule, at);
    return rule.substr(0, first) + home + rule.substr(first + 2);
}

// The number as the region writes it at home, or for the world (without
// the country code); nothing when the library might group it otherwise.
std::optional<std::string> Grouped(const PhoneRegion& region, const std::string& number,
                                   bool world) {
    const std::vector<NumberGrouping>& groupings =
        world && !region.worldGroupings.empty() ? region.worldGroupings : region.groupings;
    for (const NumberGrouping& grouping : groupings) {
        if (grouping.leading && !grouping.leading->MatchesStart(number)) continue;
        if (!grouping.pattern.Matches(number)) continue;
        // The groups come from the first match at the start: when that is
        // not the whole number, the library groups only part of it.
        std::vector<std::string> groups;
        if (grouping.pattern.MatchesStart(number, &groups) != number.size()) return std::nullopt;
        std::optional<std::string> rule = grouping.rule;
        if (!world && !grouping.trunkRule.empty()) rule = WithTrunkRule(*rule, grouping.trunkRule);
        if (!rule) return std::nullopt;
        return Substituted(*rule, groups);
    }
    return number;
}

// Whether the number is one of the country code's plans: the region its
// first digits name, or the first whose plan has it.
std::optional<bool> IsValid(const PhonePlans& plans, const std::vector<std::string>& regions,
                            const std::string& number) {
    for (const std::string& id : regions) {
        const PhoneRegion* region = plans.Region(id);
        if (region == nullptr) return std::nullopt;
        if (regions.size() == 1) return HasNumber(*region, number);
        if (region->leading) {
            if (region->leading->MatchesStart(number)) return HasNumber(*region, number);
        } else if (HasNumber(*region, number)) {
            return true;
        }
    }
    return false;
}

// The country code at the start of digits (one to three digits, never
// beginning with 0), taken off them; 0 when there is none.
int TakeCountryCode(const PhonePlans& plans, std::string& digits) {
    if (digits.empty() || digits[0] == '0') return 0;
    for (std::size_t length = 1; length <= kLongestCountryCode && length <= digits.size();
         ++length) {
        const int code = std::stoi(digits.substr(0, length));
        if (!plans.RegionsOf(code).empty()) {
            digits.erase(0, length);
            return code;
        }
    }
    return 0;
}

// digits, a number of region written without +, without the region's own
// country code (and a trunk prefix after it) when it begins with the code
// and the rest reads as a number where the whole does not, or the whole is
// too long; else as they are.
std::optional<std::string> WithoutOwnCountryCode(const PhoneRegion& region, std::string digits) {
    const std::string code = std::to_string(region.countryCode);
    if (!digits.starts_with(code)) return digits;
    std::string rest = digits.substr(code.size());
    if (region.trunkPrefix) rest = WithoutTrunkPrefix(region, rest);
    const std::optional<LengthFit> fit = FitOf(region, digits.size());
    if (!fit) return std::nullopt;
    const DigitPattern& any = region.general.pattern;
    const bool codeTaken =
        (!any.Matches(digits) && any.Matches(rest)) || *fit == LengthFit::kTooLong;
    return codeTaken ? rest : digits;
}

// The national significant number of digits: without the plan's trunk
// prefix when the rest is of a length dialled across the region.
std::optional<std::string> SignificantNumber(const PhoneRegion& plan, const std::string& digits) {
    if (!plan.trunkPrefix) return digits;
    std::string rest = WithoutTrunkPrefix(plan, digits);
    const std::optional<LengthFit> fit = FitOf(plan, rest.size());
    if (!fit) return std::nullopt;
    return *fit == LengthFit::kPossible || *fit == LengthFit::kTooLong ? rest : digits;
}

// A number as the library parses it.
struct ParsedNumber {
    int countryCode = 0;
    std::string significant;
};

// Parses digits, written after a + when plus, as a number of asked;
// nothing when only the module can tell.
std::optional<ParsedNumber> Parse(const PhonePlans& plans, const PhoneRegion& asked,
                                  std::string digits, bool plus) {
    // Dialled from abroad: with a + or the region's international prefix,
    // unless a 0 follows it (no country code begins with one).
    bool abroad = plus;
    if (!plus && asked.internationalPrefix) {
        const std::optional<std::size_t> prefix = asked.internationalPrefix->MatchesStart(digits);
        if (prefix && (*prefix == digits.size() || digits[*prefix] != '0')) {
            digits.erase(0, *prefix);
            abroad = true;
        }
    }
    ParsedNumber parsed{asked.countryCode, {}};
    const PhoneRegion* plan = &asked;
    if (abroad) {
        if (digits.size() <= kShortestNumber) return std::nullopt;
        parsed.countryCode = TakeCountryCode(plans, digits);
        if (parsed.countryCode == 0) return std::nullopt;
        plan = plans.Region(plans.RegionsOf(parsed.countryCode).front());
    } else {
        std::optional<std::string> withoutCode = WithoutOwnCountryCode(asked, std::move(digits));
        if (!withoutCode) return std::nullopt;
        digits = std::move(*withoutCode);
    }
    if (plan == nullptr || plan->id == "001" || plan->mobileToken || plan->trunkPrefixRewritten ||
        digits.size() < kShortestNumber) {
        return std::nullopt;
    }
    std::optional<std::string> significant = SignificantNumber(*plan, digits);
    if (!significant || significant->size() < kShortestNumber ||
        significant->size() > kLongestNumber ||
        significant->find_first_not_of('0') == std::string::npos) {
        return std::nullopt;
    }
    parsed.significant = std::move(*significant);
    return parsed;
}

}  // namespace

std::optional<TallamorPhoneReading> ReadWithPlans(const PhonePlans& plans, const char* written,
                                                  const char* country) {
    TallamorPhoneReading reading{};
    if (!plans.HasRegion(country)) {
        reading.status = kTallamorPhoneUnknownCountry;
        return reading;
    }
    const PhoneRegion* asked = plans.Region(country);
    const std::string_view text = written;
    if (asked == nullptr || text.size() >= sizeof reading.grouped) return std::nullopt;

    const bool plus = !text.empty() && text.front() == '+';
    std::string digits;
    for (const char c : text.substr(plus ? 1 : 0)) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        } else if (c != '-') {
            return std::nullopt;
        }
    }
    if (digits.size() <= kShortestNumber) return std::nullopt;
    std::optional<ParsedNumber> parsed = Parse(plans, *asked, std::move(digits), plus);
    if (!parsed) return std::nullopt;

    const std::vector<std::string>& regions = plans.RegionsOf(parsed->countryCode);
    const std::string& number = parsed->significant;
    PlanReading read;
    read.international = plus || parsed->countryCode != asked->countryCode;
    read.countryCode = parsed->countryCode;
    read.country = regions.front();
    read.significant = number;
    const std::optional<bool> valid = IsValid(plans, regions, number);
    if (!valid) return std::nullopt;
    read.valid = *valid;
    if (read.valid) {
        // Grouped by the main region of the country code.
        const PhoneRegion* main = plans.Region(regions.front());
        if (main == nullptr) return std::nullopt;
        std::optional<std::string> world = Grouped(*main, number, true);
        if (!world) return std::nullopt;
        world = "+" + std::to_string(parsed->countryCode) + " " + *world;
        read.destination = SecondGroupLength(*world);
        read.grouped = *world;
        if (!read.international || UngroupedAbroad(*world)) {
            std::optional<std::string> home = Grouped(*main, number, false);
            if (!home) return std::nullopt;
            if (UngroupedAbroad(*world))
                read.destination = HomeDestinationLength(*home, number.size());
            if (!read.international) read.grouped = std::move(*home);
        }
    }
    FillReading(text, read, &reading);
    return reading;
}

}  // namespace tallamor
