#include "spellings_number.h"

#include <variant>

#include "number_check.h"
#include "number_formats.h"
#include "spelling_limit.h"

namespace tallamor {

SpellingsNumber ReadSpellingsNumber(std::string_view written) {
    using Verdict = SpellingsNumber::Verdict;
    if (const NumberTextVerdict verdict = CheckNumberText(written);
        verdict == NumberTextVerdict::Empty || verdict == NumberTextVerdict::DashesOnly) {
        return {Verdict::Nothing, {}, std::string(NumberTextMessage(verdict))};
    }
    auto read = ReadWrittenNumber(written);
    if (auto* error = std::get_if<NumberFormatError>(&read))
        return {Verdict::Refused, {}, std::move(error->message)};
    std::string& number = std::get<std::string>(read);
    if (std::optional<std::string> refusal = SpellingsRefusal(number))
        return {Verdict::Refused, {}, std::move(*refusal)};
    return {Verdict::Ok, std::move(number), {}};
}

}  // namespace tallamor
