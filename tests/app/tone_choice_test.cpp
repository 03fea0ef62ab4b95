// The touch tone an entry text calls for: the keypad column of its last
// character, with no widgets involved.

#include "tone_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ToneCase {
    std::string entry;
    const char* tone;  // nullptr: none
};

TEST(ToneForEntry, FollowsTheKeypadColumnOfTheLastCharacter) {
    const ToneCase cases[] = {
        {"1", "phone1.wav"},
        {"4", "phone1.wav"},
        {"7", "phone1.wav"},
        {"2", "phone2.wav"},
        {"5", "phone2.wav"},
        {"8", "phone2.wav"},
        {"0", "phone2.wav"},
        {"3", "phone3.wav"},
        {"6", "phone3.wav"},
        {"9", "phone3.wav"},
        {"95-12", "phone2.wav"},  // the last character, not the first or the one typed
        {"call2", "phone2.wav"},
        {"", nullptr},
        {"55-", nullptr},
        {"55a", nullptr},
        {"55*", nullptr},
        {"55#", nullptr},
        {"5\r\n", nullptr},
        {"caf\xC3\xA9", nullptr},  // a multi-byte character ends in no digit byte
        {"5\xD9\xA3", nullptr},    // ARABIC-INDIC DIGIT THREE is not a keypad digit
        {std::string("5\0", 2), nullptr},
    };
    for (const ToneCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.entry));
        const char* tone = ToneForEntry(c.entry);
        if (c.tone == nullptr) {
            EXPECT_EQ(tone, nullptr) << tone;
        } else {
            ASSERT_NE(tone, nullptr);
            EXPECT_STREQ(tone, c.tone);
        }
    }
}

}  // namespace
