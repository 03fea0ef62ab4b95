// The phone-plan module: libphonenumber reads, checks and groups a number.
// Built as a module of its own and loaded on demand (phone_plan_module.h).

#include "phone_plan_module.h"
#include "plan_reading.h"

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

// The area or service code's length. As the library's own
// GetLengthOfNationalDestinationCode, without the number type it looks up for
// the one country whose mobile numbers carry a token (which takes longer than
// the rest of a reading).
std::size_t DestinationCodeLength(const PhoneNumberUtil& util, const PhoneNumber& number,
                                  const std::string& world) {
    std::string token;
    util.GetCountryMobileToken(number.country_code(), &token);
    if (!token.empty()) {
        const int length = util.GetLengthOfNationalDestinationCode(number);
        return length > 0 ? static_cast<std::size_t>(length) : 0;
    }
    return tallamor::SecondGroupLength(world);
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
        tallamor::CopyText(ParseError(PhoneNumberUtil::TOO_LONG_NSN), reading->error,
                           sizeof reading->error);
        return;
    }
    PhoneNumber number;
    const PhoneNumberUtil::ErrorType error = util.Parse(written, region, &number);
    if (error != PhoneNumberUtil::NO_PARSING_ERROR) {
        reading->status = kTallamorPhoneNotANumber;
        tallamor::CopyText(ParseError(error), reading->error, sizeof reading->error);
        return;
    }

    // Written with its country code (or another country's), a number is
    // shown as the world dials it; otherwise as its country does, with the
    // trunk prefix (0800 ...).
    tallamor::PlanReading plan;
    plan.international = written[0] == '+' || number.country_code() != regionCode;
    plan.valid = util.IsValidNumber(number);
    plan.countryCode = number.country_code();
    util.GetNationalSignificantNumber(number, &plan.significant);
    if (plan.valid) {
        std::string world;
        util.Format(number, PhoneNumberUtil::INTERNATIONAL, &world);
        plan.destination = DestinationCodeLength(util, number, world);
        plan.grouped = world;
        if (!plan.international) util.Format(number, PhoneNumberUtil::NATIONAL, &plan.grouped);
        if (tallamor::UngroupedAbroad(world)) {
            std::string home;
            util.Format(number, PhoneNumberUtil::NATIONAL, &home);
            plan.destination = tallamor::HomeDestinationLength(home, plan.significant.size());
        }
    }
    util.GetRegionCodeForCountryCode(number.country_code(), &plan.country);
    if (plan.country == "ZZ" || plan.country == "001") {
        plan.country.assign(1, '+').append(std::to_string(number.country_code()));
    }
    tallamor::FillReading(written, plan, reading);
}
