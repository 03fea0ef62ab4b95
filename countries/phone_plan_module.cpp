// The phone-plan module: libphonenumber reads, checks and groups a number.
// Built as a module of its own and loaded on demand (phone_plan_module.h).

#include "phone_plan_module.h"

#include <phonenumbers/logger.h>
#include <phonenumbers/phonenumberutil.h>

#include <cstring>
#include <string>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

namespace {

// The library, once; its logger silenced, since errors reach the user as
// the program's own messages.
const PhoneNumberUtil& Util() {
    static const PhoneNumberUtil* util = [] {
        PhoneNumberUtil* instance = PhoneNumberUtil::GetInstance();
        instance->SetLogger(new i18n::phonenumbers::NullLogger());
        return instance;
    }();
    return *util;
}

void Copy(const std::string& text, char* to, std::size_t size) {
    const std::size_t n = text.size() < size ? text.size() : size - 1;
    std::memcpy(to, text.data(), n);
    to[n] = '\0';
}

std::size_t DigitCount(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) n += c >= '0' && c <= '9' ? 1 : 0;
    return n;
}

const char* ParseError(PhoneNumberUtil::ErrorType error) {
    switch (error) {
        case PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR:
            return "no country has that country code";
        case PhoneNumberUtil::TOO_SHORT_AFTER_IDD:
        case PhoneNumberUtil::TOO_SHORT_NSN:
            return "too short for a telephone number";
        case PhoneNumberUtil::TOO_LONG_NSN:
            return "too long for a telephone number";
        default:
            return "not a telephone number";
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void tallamor_read_phone_number_v1(
    const char* written, const char* country, TallamorPhoneReading* reading) {
    *reading = TallamorPhoneReading{};
    const PhoneNumberUtil& util = Util();
    const std::string region = country;
    const int regionCode = util.GetCountryCodeForRegion(region);
    if (regionCode == 0) {
        reading->status = kTallamorPhoneUnknownCountry;
        return;
    }
    PhoneNumber number;
    const PhoneNumberUtil::ErrorType error = util.Parse(written, region, &number);
    if (error != PhoneNumberUtil::NO_PARSING_ERROR) {
        reading->status = kTallamorPhoneNotANumber;
        Copy(ParseError(error), reading->error, sizeof reading->error);
        return;
    }

    // Written with its country code (or another country's), a number is
    // shown as the world dials it; otherwise as its country does, with the
    // trunk prefix (0800 ...).
    const bool international = written[0] == '+' || number.country_code() != regionCode;
    std::string grouped;
    util.Format(number, international ? PhoneNumberUtil::INTERNATIONAL : PhoneNumberUtil::NATIONAL,
                &grouped);
    if (!grouped.empty() && grouped.front() == '+') grouped.erase(0, 1);
    std::string significant;
    util.GetNationalSignificantNumber(number, &significant);
    const std::size_t digits = DigitCount(grouped);
    // Before the significant number: the country code or the trunk prefix.
    const std::size_t before = digits > significant.size() ? digits - significant.size() : 0;
    const int destination = util.GetLengthOfNationalDestinationCode(number);
    std::size_t kept = before + (destination > 0 ? static_cast<std::size_t>(destination) : 0);
    if (kept > digits) kept = digits;

    std::string numberRegion;
    util.GetRegionCodeForNumber(number, &numberRegion);
    if (numberRegion == "ZZ" || numberRegion == "001") numberRegion.clear();

    reading->status = kTallamorPhoneRead;
    reading->valid = util.IsValidNumber(number) ? 1 : 0;
    reading->international = international ? 1 : 0;
    reading->kept = static_cast<unsigned>(kept);
    Copy(grouped, reading->grouped, sizeof reading->grouped);
    Copy(numberRegion, reading->region, sizeof reading->region);
}
