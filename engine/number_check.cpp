#include "number_check.h"

#include "word_generator.h"

namespace tallamor {

NumberTextVerdict CheckNumberText(std::string_view text) {
    if (text.empty()) return NumberTextVerdict::Empty;
    if (!IsNumberText(text)) return NumberTextVerdict::NotANumber;
    if (text.find_first_not_of('-') == std::string_view::npos) return NumberTextVerdict::DashesOnly;
    return NumberTextVerdict::Ok;
}

std::string_view NumberTextMessage(NumberTextVerdict verdict) {
    switch (verdict) {
        case NumberTextVerdict::Ok:
            return {};
        case NumberTextVerdict::NotANumber:
            return "Just input numbers if you want to generate words.";
        case NumberTextVerdict::Empty:
        case NumberTextVerdict::DashesOnly:
            break;
    }
    return "Nothing to do!";
}

}  // namespace tallamor
