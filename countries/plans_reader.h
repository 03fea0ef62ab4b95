#pragma once
// Reads a number with the compiled numbering plans (phone_plans.h), as the
// phone-plan module reads it with libphonenumber, in a fraction of the time
// and without loading the library. It reads numbers as the programs hand
// them over (digits in groups split by dashes, and a leading + with a
// country code), also dialled with the international prefix or written with
// the country code but no +. Left to the module: the plans that rewrite
// their trunk prefix, plans of no country, numbers too short or too long to
// tell, the one country whose mobile numbers carry a token, and any region
// whose plan uses a pattern this reader does not know.

#include <optional>

#include "phone_plan_module.h"
#include "phone_plans.h"

namespace tallamor {

// The reading of written as a number of country (two capital letters), as
// the module gives it; nothing when only the module can tell.
std::optional<TallamorPhoneReading> ReadWithPlans(const PhonePlans& plans, const char* written,
                                                  const char* country);

}  // namespace tallamor
