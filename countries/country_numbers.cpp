#include "country_numbers.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>

#include "ascii_case.h"
#include "data_files.h"
#include "phone_plan_module.h"
#include "phone_plans.h"
#include "plans_reader.h"
#include "spelling_limit.h"

namespace tallamor {

struct PhonePlanModule {
    TallamorReadPhoneNumber read = nullptr;
    std::string error;  // why there is none
};

NumberingPlans::NumberingPlans(std::filesystem::path plansFile, std::filesystem::path moduleFile)
    : plansFile_(std::move(plansFile)), moduleFile_(std::move(moduleFile)) {}

NumberingPlans::~NumberingPlans() = default;

const NumberingPlans& NumberingPlans::Installed() {
    // Kept for the run: freeing the plans at exit would only cost time.
    static const NumberingPlans* const installed =
        new NumberingPlans(FindDataFile("phone-plans.txt"), FindProgramModule("phone-plan.so"));
    return *installed;
}

const PhonePlans* NumberingPlans::Compiled() const {
    std::call_once(plansOnce_, [this] {
        if (!plansFile_.empty()) compiled_ = PhonePlans::Read(plansFile_);
    });
    return compiled_.get();
}

const PhonePlanModule& NumberingPlans::Module() const {
    // Loaded once and never unloaded: readings may run on several threads.
    std::call_once(moduleOnce_, [this] {
        module_ = std::make_unique<PhonePlanModule>();
        const std::string missing =
            "Numbers of countries other than the US need the phone-plan module of "
            "tallamor (libphonenumber)";
        if (moduleFile_.empty()) {
            module_->error = missing + ", which is not installed";
            return;
        }
        void* module = ::dlopen(moduleFile_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module != nullptr) {
            module_->read = reinterpret_cast<TallamorReadPhoneNumber>(
                ::dlsym(module, TALLAMOR_READ_PHONE_NUMBER));
        }
        if (module_->read == nullptr) {
            const char* why = ::dlerror();
            module_->error = missing + ": " + (why != nullptr ? why : moduleFile_.string());
        }
    });
    return *module_;
}

namespace {

std::string Upper(std::string_view country) {
    std::string upper(country);
    ToUpperAscii(upper);
    return upper;
}

bool IsTwoLetters(std::string_view country) {
    return country.size() == 2 && std::isalpha(static_cast<unsigned char>(country[0])) &&
           std::isalpha(static_cast<unsigned char>(country[1]));
}

CountryNumberError UnknownCountry(std::string_view country) {
    return {UnknownCountryMessage(country)};
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    return digits;
}

// The module's grouping as a number text: each run of other characters
// (spaces, dashes, parentheses) becomes one dash.
std::string NumberText(std::string_view grouped) {
    std::string text;
    bool apart = false;
    for (const char c : grouped) {
        if (c >= '0' && c <= '9') {
            if (apart && !text.empty()) text.push_back('-');
            apart = false;
            text.push_back(c);
        } else {
            apart = true;
        }
    }
    return text;
}

// What the compiled plans, or where they cannot tell the module, make of a
// number written as the module takes it.
std::variant<TallamorPhoneReading, CountryNumberError> PlanReadingOf(const std::string& written,
                                                                     const std::string& country,
                                                                     const NumberingPlans& plans) {
    if (const PhonePlans* compiled = plans.Compiled()) {
        if (auto reading = ReadWithPlans(*compiled, written.c_str(), country.c_str()))
            return *reading;
    }
    const PhonePlanModule& module = plans.Module();
    if (module.read == nullptr) return CountryNumberError{module.error, true};
    TallamorPhoneReading reading{};
    module.read(written.c_str(), country.c_str(), &reading);
    return reading;
}

// Reads a number (as ReadWrittenNumber gave it, after a + when plus) with
// the plan.
std::variant<CountryNumber, CountryNumberError> ReadWithPlan(bool plus, std::string number,
                                                             const std::string& country,
                                                             const NumberingPlans& plans) {
    std::string asWritten = plus ? "+" : "";
    asWritten += NumberText(number);
    auto result = PlanReadingOf(asWritten, country, plans);
    if (auto* error = std::get_if<CountryNumberError>(&result)) return std::move(*error);
    const TallamorPhoneReading& reading = std::get<TallamorPhoneReading>(result);
    if (reading.status == kTallamorPhoneUnknownCountry) return UnknownCountry(country);
    if (reading.status != kTallamorPhoneRead) {
        const std::string of = plus ? "" : " of " + country;
        const std::string why = reading.error[0] != '\0' ? std::string(": ") + reading.error : "";
        return CountryNumberError{"Not a telephone number" + of + why};
    }
    CountryNumber read;
    read.valid = reading.valid != 0;
    read.country = reading.country[0] != '\0' ? reading.country : country;
    // Another North American country's number, written as at home (CA):
    // read as every North American number is, its own grouping kept.
    if (reading.northAmerican != 0 && reading.international == 0) {
        read.text = std::move(number);
        return read;
    }
    read.text = NumberText(reading.grouped);
    // One the plan does not have, dialled with an international prefix (00 44
    // 800 12), stays as written, prefix and all: no + goes before it.
    read.plus = reading.international != 0 && (reading.valid != 0 || plus);
    read.kept = reading.kept;
    return read;
}

// Whether written is digits alone, but for blanks around them.
bool BareDigits(std::string_view written) {
    const std::size_t first = written.find_first_not_of(" \t\r\n");
    const std::size_t last = written.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    const std::string_view digits = written.substr(first, last + 1 - first);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A North American number typed as bare digits, grouped as its plan writes
// it (1-800-356-9377, 617-555-0123); any other length stays as typed.
std::string GroupedNorthAmerican(const std::string& digits) {
    const std::size_t country = digits.size() == 11 && digits.front() == '1' ? 1 : 0;
    if (digits.size() != 10 + country) return digits;
    std::string grouped = digits.substr(0, country);
    if (country != 0) grouped += '-';
    grouped.append(digits, country, 3).append("-").append(digits, country + 3, 3);
    return grouped.append("-").append(digits, country + 6, 4);
}

// Whether the digits of written begin with 011, North America's prefix for
// calls abroad.
bool DialledAbroadFromNorthAmerica(std::string_view written) {
    std::string first;
    for (const char c : written) {
        if (c >= '0' && c <= '9') first.push_back(c);
        if (first.size() == 3) break;
    }
    return first == "011";
}

// The number as written, or why it is none, before the spelling limits.
std::variant<CountryNumber, CountryNumberError> ReadAnyNumber(std::string_view written,
                                                              std::string_view country,
                                                              const NumberingPlans& plans) {
    const std::size_t first = written.find_first_not_of(" \t\r\n");
    const bool plus = first != std::string_view::npos && written[first] == '+';
    const std::string_view afterPlus = plus ? written.substr(first + 1) : written;
    const std::size_t firstDigit = afterPlus.find_first_of("0123456789");
    const bool plusOne =
        plus && firstDigit != std::string_view::npos && afterPlus[firstDigit] == '1';
    const std::string asked = Upper(country);
    // North America's numbers, read as ever.
    if ((asked == kDefaultCountry && !plus) || plusOne) {
        auto read = ReadWrittenNumber(afterPlus);
        if (auto* error = std::get_if<NumberFormatError>(&read)) {
            return CountryNumberError{std::move(error->message)};
        }
        // One dialled from there to another country (011 44 20 ...), as the
        // plan reads it: no North American number begins with 011. One the
        // plan does not have stays as written, as before.
        if (!plus && DialledAbroadFromNorthAmerica(afterPlus)) {
            auto abroad = ReadWithPlan(false, std::get<std::string>(read), asked, plans);
            const auto* other = std::get_if<CountryNumber>(&abroad);
            if (other && other->plus && other->valid) return abroad;
        }
        CountryNumber number;
        number.text = std::move(std::get<std::string>(read));
        number.country = std::string(kDefaultCountry);
        if (BareDigits(afterPlus)) {
            number.text = GroupedNorthAmerican(number.text);
            number.plus = plus;
        }
        return number;
    }
    if (!IsTwoLetters(asked)) return UnknownCountry(country);
    // The characters are checked as for a North American number; the plan
    // then reads the digits, each run of separators one dash.
    auto read = ReadWrittenNumber(afterPlus);
    if (std::holds_alternative<NumberFormatError>(read)) {
        return CountryNumberError{
            "Not a telephone number: write it with digits, grouped by dashes, spaces or dots, "
            "and a leading + with the country code, as +44 800 123 4567"};
    }
    auto number = ReadWithPlan(plus, std::move(std::get<std::string>(read)), asked, plans);
    // Another North American country's number typed as bare digits: grouped
    // as the plan writes it, as a US one is (613-555-0123).
    if (auto* northAmerican = std::get_if<CountryNumber>(&number);
        northAmerican && !northAmerican->plus && !northAmerican->kept && BareDigits(afterPlus)) {
        northAmerican->text = GroupedNorthAmerican(northAmerican->text);
    }
    return number;
}

}  // namespace

std::variant<CountryNumber, CountryNumberError> ReadCountryNumber(std::string_view written,
                                                                  std::string_view country,
                                                                  const NumberingPlans& plans) {
    auto read = ReadAnyNumber(written, country, plans);
    if (const auto* number = std::get_if<CountryNumber>(&read)) {
        if (std::optional<std::string> refusal = SpellingsRefusal(number->text)) {
            return CountryNumberError{std::move(*refusal)};
        }
    }
    return read;
}

bool ReadsAsNorthAmerica(std::string_view country, const NumberingPlans& plans) {
    const std::string asked = Upper(country);
    if (asked == kDefaultCountry) return true;
    const PhonePlans* compiled = plans.Compiled();
    if (compiled == nullptr) return false;
    const std::vector<std::string>& regions = compiled->RegionsOf(1);
    return std::find(regions.begin(), regions.end(), asked) != regions.end();
}

std::string UnknownCountryMessage(std::string_view country) {
    return "Unknown country: " + std::string(country) +
           " (give its two-letter code, as US, GB, DE or AU)";
}

std::variant<bool, NumberFormatError> IsKnownCountry(std::string_view country,
                                                     const NumberingPlans& plans) {
    const std::string asked = Upper(country);
    if (asked == kDefaultCountry) return true;
    if (!IsTwoLetters(asked)) return false;
    if (const PhonePlans* compiled = plans.Compiled()) return compiled->HasRegion(asked);
    const PhonePlanModule& plan = plans.Module();
    if (plan.read == nullptr) return NumberFormatError{plan.error};
    TallamorPhoneReading reading{};
    plan.read("0", asked.c_str(), &reading);
    return reading.status != kTallamorPhoneUnknownCountry;
}

std::string ShownNumberText(const CountryNumber& number, std::string_view spelling) {
    std::string shown = number.plus ? "+" : "";
    shown += spelling;
    return shown;
}

std::string DialDigits(const CountryNumber& number) {
    std::string dial = number.plus ? "+" : "";
    dial += DigitsOf(number.text);
    return dial;
}

}  // namespace tallamor
