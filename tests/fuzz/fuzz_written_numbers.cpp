// Written numbers of any text, read with the real numbering plans (made by
// this build from libphonenumber's metadata) under several home countries:
// as the programs read them (ReadCountryNumber, with no module to fall back
// on) and as the reader takes them, both as typed and as the programs hand
// them over (digits, dashes, a leading +). Every reading keeps what its
// header promises.
//
// Input: one byte that picks a further home country among the plans'
// regions, then the written number.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "country_numbers.h"
#include "number_check.h"
#include "phone_plans.h"
#include "plan_reading.h"
#include "plans_reader.h"
#include "spelling_limit.h"

using namespace tallamor;

// Aborts, naming the promise, when one is broken.
#define CHECK(holds)                                      \
    do {                                                  \
        if (!(holds)) {                                   \
            std::fprintf(stderr, "broken: %s\n", #holds); \
            std::abort();                                 \
        }                                                 \
    } while (false)

namespace {

const PhonePlans& Plans() {
    static const std::unique_ptr<PhonePlans> plans = [] {
        auto read = PhonePlans::Read(TALLAMOR_PHONE_PLANS);
        CHECK(read != nullptr);
        return read;
    }();
    return *plans;
}

const std::vector<std::string>& RegionIds() {
    static const std::vector<std::string> ids = Plans().RegionIds();
    return ids;
}

// The country code's digits of a region, or empty when it has no plan here.
std::string CodeOf(const PhonePlans& plans, std::string_view id) {
    const PhoneRegion* region = plans.Region(id);
    return region != nullptr ? std::to_string(region->countryCode) : std::string();
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    return digits;
}

bool Terminated(const char* text, std::size_t size) {
    return std::memchr(text, '\0', size) != nullptr;
}

// written as the programs hand it to the plans: its digits, a dash for each
// run of anything else between them, and a leading + kept.
std::string Handed(std::string_view written) {
    const std::size_t start = written.find_first_not_of(" \t");
    std::string handed = start != std::string_view::npos && written[start] == '+' ? "+" : "";
    const std::size_t first = handed.size();
    bool apart = false;
    for (const char c : written) {
        if (c < '0' || c > '9') {
            apart = true;
            continue;
        }
        if (apart && handed.size() > first) handed.push_back('-');
        apart = false;
        handed.push_back(c);
    }
    return handed;
}

void CheckPlansReading(const PhonePlans& plans, const std::string& written, const char* country) {
    const std::optional<TallamorPhoneReading> reading =
        ReadWithPlans(plans, written.c_str(), country);
    if (!reading) return;
    CHECK(Terminated(reading->grouped, sizeof reading->grouped));
    CHECK(Terminated(reading->country, sizeof reading->country));
    CHECK(Terminated(reading->error, sizeof reading->error));
    if (reading->status == kTallamorPhoneUnknownCountry) {
        CHECK(!plans.HasRegion(country));
        return;
    }
    CHECK(reading->status == kTallamorPhoneRead);
    const std::string_view grouped = reading->grouped;
    const std::string_view of = reading->country;
    CHECK(plans.HasRegion(of));
    CHECK(reading->kept <= DigitCount(grouped));
    const std::string code = CodeOf(plans, of);
    if (!code.empty()) CHECK((reading->northAmerican != 0) == (code == "1"));
    const std::string_view typed = written.c_str();
    if (reading->international != 0 && (reading->valid != 0 || typed.starts_with('+')) &&
        !code.empty()) {
        CHECK(DigitsOf(grouped).starts_with(code));
    }
    // A number the plan does not have stays as written, but for its +.
    if (reading->valid == 0) {
        CHECK(grouped == (typed.starts_with('+') ? typed.substr(1) : typed));
    } else {
        CHECK(DigitCount(grouped) > 0);
    }
}

void CheckCountryNumber(const PhonePlans& plans, std::string_view written, const char* country) {
    // The programs' own reader takes the same plans, and no module: a number
    // the plans leave to it is refused as unavailable.
    static const NumberingPlans plansAlone(TALLAMOR_PHONE_PLANS, {});
    const auto read = ReadCountryNumber(written, country, plansAlone);
    if (const auto* error = std::get_if<CountryNumberError>(&read)) {
        CHECK(!error->message.empty());
        return;
    }
    const CountryNumber& number = std::get<CountryNumber>(read);
    // What is read is what the spellings search takes.
    CHECK(CheckNumberText(number.text) == NumberTextVerdict::Ok);
    CHECK(!SpellingsRefusal(number.text));
    CHECK(!number.country.empty());
    if (number.kept) CHECK(*number.kept <= DigitCount(number.text));
    if (number.plus) {
        const std::string code = CodeOf(plans, number.country);
        if (!code.empty()) CHECK(DigitsOf(number.text).starts_with(code));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const PhonePlans& plans = Plans();
    const std::vector<std::string>& ids = RegionIds();
    const std::string written(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string handed = Handed(written);
    const std::string& picked = ids[data[0] % ids.size()];
    for (const char* country : {"US", "CA", "GB", "DE", "AU", "FR", "JP", picked.c_str()}) {
        CheckPlansReading(plans, written, country);
        if (handed != written) CheckPlansReading(plans, handed, country);
        CheckCountryNumber(plans, written, country);
    }
    return 0;
}
