#pragma once
// Telephone numbers of any country, as vanity spellings take them. North
// America's (the default country US, or a number written with +1) are read
// as ever, by ReadWrittenNumber, and so are those the plan says are North
// American (CA ...); any other is checked and grouped as its country writes
// it by the numbering plans compiled from libphonenumber's metadata, or, in
// the forms those cannot read, by the phone-plan module (libphonenumber),
// loaded on the first such number. Its country code, trunk prefix, and
// service or area code stay digits (kept).
//
//   0800 123 4567, GB     -> 0800-123-4567, kept 4
//   +49 800 1234567       -> +49-800-1234567, kept 5
//   1300 123 456, AU      -> 1300-123-456, kept 4

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "number_formats.h"
#include "spelling.h"

namespace tallamor {

inline constexpr std::string_view kDefaultCountry = "US";

class PhonePlans;
struct PhonePlanModule;

// The plans other countries' numbers are read with: the numbering plans
// compiled at build time, and the phone-plan module (libphonenumber) for the
// forms those cannot read. Each is loaded the first time a number needs it
// and kept for the run; numbers may be read on several threads at once.
class NumberingPlans {
  public:
    // The plans file and the module at these paths; an empty path for none.
    NumberingPlans(std::filesystem::path plansFile, std::filesystem::path moduleFile);
    ~NumberingPlans();
    NumberingPlans(const NumberingPlans&) = delete;
    NumberingPlans& operator=(const NumberingPlans&) = delete;

    // Those installed with the program (FindDataFile, FindProgramModule).
    static const NumberingPlans& Installed();

    // The compiled plans; nullptr without a usable file, when the module
    // reads every number.
    const PhonePlans* Compiled() const;
    // The module, or why there is none.
    const PhonePlanModule& Module() const;

  private:
    std::filesystem::path plansFile_;
    std::filesystem::path moduleFile_;
    mutable std::once_flag plansOnce_;
    mutable std::once_flag moduleOnce_;
    mutable std::unique_ptr<PhonePlans> compiled_;
    mutable std::unique_ptr<PhonePlanModule> module_;
};

struct CountryNumber {
    std::string text;                 // digits and dashes, as the spellings search reads it
    bool plus = false;                // shown after a +: text begins with the country code
    std::optional<std::size_t> kept;  // leading digits that stay digits; none: North America's rule
    bool valid = true;                // the country's numbering plan has the number
    std::string country;              // the number's country (GB, +882), or the one asked for

    // The number as the spellings search takes it; it views text.
    NumberToSpell ToSpell() const& { return {text, kept}; }
    NumberToSpell ToSpell() && = delete;
};

struct CountryNumberError {
    std::string message;       // one line for the user
    bool unavailable = false;  // the phone-plan module is missing: no fault of the number
};

// Reads written as a number of country (two letters, either case) unless it
// begins with + and a country code. A number the plan does not have is read
// all the same, with valid false: people try numbers they do not own yet. A
// number too long to spell (SpellingsRefusal) is refused: what is read here
// is what FindSpellings takes.
std::variant<CountryNumber, CountryNumberError> ReadCountryNumber(
    std::string_view written, std::string_view country,
    const NumberingPlans& plans = NumberingPlans::Installed());

// Whether numbers written without a + for country are read as North
// America's are (US, CA and the other countries of code 1): their digits are
// those written, but for a number dialled abroad with 011.
bool ReadsAsNorthAmerica(std::string_view country,
                         const NumberingPlans& plans = NumberingPlans::Installed());

// What the user is told of a country code no one knows.
std::string UnknownCountryMessage(std::string_view country);

// Whether country is one ReadCountryNumber knows; the message when it cannot
// tell (the module is missing). US is known without the module.
std::variant<bool, NumberFormatError> IsKnownCountry(
    std::string_view country, const NumberingPlans& plans = NumberingPlans::Installed());

// The text a spelling of number is shown as: a + before it when it begins
// with the country code.
std::string ShownNumberText(const CountryNumber& number, std::string_view spelling);

// The digits to dial: + and the digits when written with a country code.
std::string DialDigits(const CountryNumber& number);

}  // namespace tallamor
