// The phone-plan module: libphonenumber reads, checks and groups a number.
// Built as a module of its own and loaded on demand (phone_plan_module.h).

#include "phone_plan_module.h"

#include <phonenumbers/logger.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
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
            return "";
    }
}

// The area or service code's length: the first group after the country
// code in the world's way of writing the number, when more groups follow.
// As the library's own GetLengthOfNationalDestinationCode, without the
// number type it looks up for the one country whose mobile numbers carry a
// token (which takes longer than the rest of a reading).
std::size_t DestinationCodeLength(const PhoneNumberUtil& util, const PhoneNumber& number,
                                  const std::string& world) {
    std::string token;
    util.GetCountryMobileToken(number.country_code(), &token);
    if (!token.empty()) {
        const int length = util.GetLengthOfNationalDestinationCode(number);
        return length > 0 ? static_cast<std::size_t>(length) : 0;
    }
    std::size_t groups = 0;
    std::size_t second = 0;
    bool inGroup = false;
    for (const char c : world) {
        const bool digit = c >= '0' && c <= '9';
        if (digit && !inGroup) ++groups;
        inGroup = digit;
        if (digit && groups == 2) ++second;
    }
    return groups > 2 ? second : 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void tallamor_read_phone_number_v2(
    const char* written, const char* country, TallamorPhoneReading* reading) {
    *reading = TallamorPhoneReading{};
    const PhoneNumberUtil& util = Util();
    const std::string region = country;
    const int regionCode = util.GetCountryCodeForRegion(region);
    if (regionCode == 0) {
        reading->status = kTallamorPhoneUnknownCountry;
        return;
    }
    // A number the plan lacks is shown as written: it must fit.
    if (std::strlen(written) >= sizeof reading->grouped) {
        reading->status = kTallamorPhoneNotANumber;
        Copy(ParseError(PhoneNumberUtil::TOO_LONG_NSN), reading->error, sizeof reading->error);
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
    // trunk prefix (0800 ...). The plan cannot group a number it does not
    // have: that one stays as written, with only its country code or trunk
    // prefix kept.
    const bool international = written[0] == '+' || number.country_code() != regionCode;
    const bool valid = util.IsValidNumber(number);
    std::string significant;
    util.GetNationalSignificantNumber(number, &significant);
    std::string grouped = written[0] == '+' ? written + 1 : written;
    std::size_t destination = 0;
    if (valid) {
        std::string world;
        util.Format(number, PhoneNumberUtil::INTERNATIONAL, &world);
        destination = DestinationCodeLength(util, number, world);
        grouped = world;
        if (!international) util.Format(number, PhoneNumberUtil::NATIONAL, &grouped);
        if (!grouped.empty() && grouped.front() == '+') grouped.erase(0, 1);
    }
    const std::size_t digits = DigitCount(grouped);
    // Before the significant number: the country code or the trunk prefix.
    const std::size_t before = digits > significant.size() ? digits - significant.size() : 0;
    const std::size_t kept = std::min(before + destination, digits);

    std::string numberCountry;
    util.GetRegionCodeForCountryCode(number.country_code(), &numberCountry);
    if (numberCountry == "ZZ" || numberCountry == "001") {
        numberCountry.assign(1, '+').append(std::to_string(number.country_code()));
    }

    reading->status = kTallamorPhoneRead;
    reading->valid = valid ? 1 : 0;
    reading->international = international ? 1 : 0;
    reading->northAmerican = number.country_code() == 1 ? 1 : 0;
    reading->kept = static_cast<unsigned>(kept);
    Copy(grouped, reading->grouped, sizeof reading->grouped);
    Copy(numberCountry, reading->country, sizeof reading->country);
}
