#include "country_numbers.h"

#include <dlfcn.h>

#include <cctype>
#include <unordered_map>

#include "data_files.h"
#include "phone_plan_module.h"

namespace tallamor {

namespace {

std::filesystem::path& ModulePathOverride() {
    static std::filesystem::path path;
    return path;
}

struct PhonePlan {
    TallamorReadPhoneNumber read = nullptr;
    std::string error;  // why there is none
};

// Loaded once and never unloaded: readings may run on several threads.
const PhonePlan& LoadedPhonePlan() {
    static const PhonePlan plan = [] {
        PhonePlan loaded;
        std::filesystem::path path = ModulePathOverride();
        if (path.empty()) path = FindProgramModule("phone-plan.so");
        const std::string missing =
            "Numbers of countries other than the US need the phone-plan module of "
            "tallamor (libphonenumber)";
        if (path.empty()) {
            loaded.error = missing + ", which is not installed";
            return loaded;
        }
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module != nullptr) {
            loaded.read = reinterpret_cast<TallamorReadPhoneNumber>(
                ::dlsym(module, TALLAMOR_READ_PHONE_NUMBER));
        }
        if (loaded.read == nullptr) {
            const char* why = ::dlerror();
            loaded.error = missing + ": " + (why != nullptr ? why : path.string());
        }
        return loaded;
    }();
    return plan;
}

std::string Upper(std::string_view country) {
    std::string upper(country);
    for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

bool IsTwoLetters(std::string_view country) {
    return country.size() == 2 && std::isalpha(static_cast<unsigned char>(country[0])) &&
           std::isalpha(static_cast<unsigned char>(country[1]));
}

NumberFormatError UnknownCountry(std::string_view country) {
    return {"Unknown country: " + std::string(country) +
            " (give its two-letter code, as US, GB, DE or AU)"};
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

// A numbering plan tells a number's grouping, prefixes and validity from its
// leading digits and its length, so numbers that differ only in their last
// kTail digits read alike: a list of numbers from one block asks the module
// once, not once a number (a reading takes longer than spelling the number).
constexpr std::size_t kTail = 4;
constexpr std::size_t kMaxRemembered = 1 << 16;  // a few MB a thread at most

std::variant<CountryNumber, NumberFormatError> ReadWithPlan(const PhonePlan& plan, bool plus,
                                                            const std::string& number,
                                                            const std::string& country) {
    const std::string digits = DigitsOf(number);
    thread_local std::unordered_map<std::string, CountryNumber> remembered;
    std::string key;
    if (digits.size() > 2 * kTail) {
        key.append(country).push_back(plus ? '+' : ' ');
        key.append(digits, 0, digits.size() - kTail).push_back('#');
        key.append(std::to_string(digits.size()));
        if (const auto found = remembered.find(key); found != remembered.end()) {
            CountryNumber read = found->second;
            // The remembered number's last digits are the last digits of its text.
            std::size_t d = digits.size();
            for (std::size_t i = read.text.size(); i-- > 0 && d > digits.size() - kTail;) {
                if (read.text[i] != '-') read.text[i] = digits[--d];
            }
            return read;
        }
    }

    TallamorPhoneReading reading{};
    std::string written = plus ? "+" : "";
    written += number;
    plan.read(written.c_str(), country.c_str(), &reading);
    if (reading.status == kTallamorPhoneUnknownCountry) return UnknownCountry(country);
    if (reading.status != kTallamorPhoneRead) {
        const std::string of = plus ? "" : " of " + country;
        const std::string why = reading.error[0] != '\0' ? std::string(": ") + reading.error : "";
        return NumberFormatError{"Not a telephone number" + of + why};
    }
    CountryNumber read;
    read.text = NumberText(reading.grouped);
    read.plus = reading.international != 0;
    read.kept = reading.kept;
    read.valid = reading.valid != 0;
    read.country = reading.region[0] != '\0' ? reading.region : country;

    const std::string shownDigits = DigitsOf(read.text);
    // A number the plan does not have stays as written: its own grouping.
    if (!key.empty() && read.valid && shownDigits.size() >= kTail &&
        shownDigits.compare(shownDigits.size() - kTail, kTail, digits, digits.size() - kTail,
                            kTail) == 0) {
        if (remembered.size() >= kMaxRemembered) remembered.clear();
        remembered.emplace(std::move(key), read);
    }
    return read;
}

}  // namespace

std::variant<CountryNumber, NumberFormatError> ReadCountryNumber(std::string_view written,
                                                                 std::string_view country) {
    const std::size_t first = written.find_first_not_of(" \t\r\n");
    const bool plus = first != std::string_view::npos && written[first] == '+';
    const std::string asked = Upper(country);
    // North America's numbers, read as ever.
    if ((asked == kDefaultCountry && !plus) ||
        (plus && written.size() > first + 1 && written[first + 1] == '1')) {
        auto read = ReadWrittenNumber(written);
        if (const auto* error = std::get_if<NumberFormatError>(&read)) return *error;
        CountryNumber number;
        number.text = std::move(std::get<std::string>(read));
        number.country = std::string(kDefaultCountry);
        return number;
    }
    if (!IsTwoLetters(asked)) return UnknownCountry(country);
    // The characters are checked as for a North American number; the plan
    // then reads the digits.
    auto read = ReadWrittenNumber(plus ? written.substr(first + 1) : written);
    if (std::holds_alternative<NumberFormatError>(read)) {
        return NumberFormatError{
            "Not a telephone number: write it with digits, grouped by dashes, spaces or dots, "
            "and a leading + with the country code, as +44 800 123 4567"};
    }
    const PhonePlan& plan = LoadedPhonePlan();
    if (plan.read == nullptr) return NumberFormatError{plan.error};
    return ReadWithPlan(plan, plus, std::get<std::string>(read), asked);
}

std::variant<bool, NumberFormatError> IsKnownCountry(std::string_view country) {
    const std::string asked = Upper(country);
    if (asked == kDefaultCountry) return true;
    if (!IsTwoLetters(asked)) return false;
    const PhonePlan& plan = LoadedPhonePlan();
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

void UsePhonePlanModule(const std::filesystem::path& path) {
    ModulePathOverride() = path;
}

}  // namespace tallamor
