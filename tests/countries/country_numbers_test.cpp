#include "country_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallamor {
namespace {

// The build tree's plans and module, whatever is installed.
const NumberingPlans& BuiltPlans() {
    static const NumberingPlans plans(TALLAMOR_PHONE_PLANS, TALLAMOR_PHONE_PLAN_MODULE);
    return plans;
}

class CountryNumbers : public testing::Test {};

CountryNumber Read(const std::string& written, const std::string& country) {
    auto read = ReadCountryNumber(written, country, BuiltPlans());
    if (const auto* error = std::get_if<CountryNumberError>(&read)) {
        ADD_FAILURE() << written << ": " << error->message;
        return {};
    }
    return std::get<CountryNumber>(read);
}

TEST_F(CountryNumbers, KeepTheirPrefixesAndAreGroupedAsTheirCountryWritesThem) {
    struct Case {
        std::string written, country;
        std::string text;
        bool plus;
        std::optional<std::size_t> kept;
        bool valid;
    };
    const Case cases[] = {
        // Freephone and local-rate numbers: trunk prefix and service code kept.
        {"0800 356 9377", "GB", "0800-356-9377", false, 4, true},
        {"08003569377", "gb", "0800-356-9377", false, 4, true},
        {"0800.3569377", "DE", "0800-3569377", false, 4, true},
        {"1300 225 563", "AU", "1300-225-563", false, 4, true},
        // A service number the world does not dial: its prefix kept all the same.
        {"13 72 28", "AU", "13-72-28", false, 2, true},
        {"0800 35 69 37", "FR", "0-800-35-69-37", false, 4, true},
        // Geographic numbers keep their area code.
        {"020 7946 0958", "GB", "020-7946-0958", false, 3, true},
        {"01 42 68 53 00", "FR", "01-42-68-53-00", false, 2, true},
        // A country code keeps its own digits too, whatever --country says.
        {"+44 800 356 9377", "US", "44-800-356-9377", true, 5, true},
        {"+49 800 3569377", "FR", "49-800-3569377", true, 5, true},
        // Dialled from abroad without the +: read as the other country's.
        {"00 44 800 356 9377", "DE", "44-800-356-9377", true, 5, true},
        {"011 44 20 7946 0958", "US", "44-20-7946-0958", true, 4, true},
        {"011-61-1300-225563", "CA", "61-1300-225-563", true, 6, true},
        // Not in the plan: spelled as written, only the trunk prefix kept
        // (where the plan can tell it).
        {"0800 12", "GB", "0800-12", false, 0, false},
        {"0800 356 9377", "AU", "0800-356-9377", false, 1, false},
        // Dialled from abroad to a number that country lacks: no + before the prefix.
        {"00 44 800 12", "DE", "00-44-800-12", false, 4, false},
        // Runs of separators are one, however many.
        {"0800" + std::string(70, '-') + "3569377", "DE", "0800-3569377", false, 4, true},
        // North America's, read as ever: its own rule keeps the area code,
        // however the + and the 1 are written, and in any of its countries.
        {"(800) 356-9377", "US", "800-356-9377", false, std::nullopt, true},
        {"+1 800 356 9377", "GB", "1-800-356-9377", false, std::nullopt, true},
        {"+ (1) 800 356 9377", "GB", "1-800-356-9377", false, std::nullopt, true},
        {"1 800 356 9377", "CA", "1-800-356-9377", false, std::nullopt, true},
        // Typed as bare digits: grouped as the plan writes them, + kept.
        {"18003569377", "US", "1-800-356-9377", false, std::nullopt, true},
        {" 6175550123 ", "US", "617-555-0123", false, std::nullopt, true},
        {"6135550123", "CA", "613-555-0123", false, std::nullopt, true},
        {"+18003569377", "GB", "1-800-356-9377", true, std::nullopt, true},
        {"5550123", "US", "5550123", false, std::nullopt, true},
        // Dialled from abroad, it keeps its country code as others do.
        {"00 1 800 356 9377", "GB", "1-800-356-9377", true, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written + " in " + c.country);
        const CountryNumber read = Read(c.written, c.country);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.plus, c.plus);
        EXPECT_EQ(read.kept, c.kept);
        EXPECT_EQ(read.valid, c.valid);
    }
}

TEST_F(CountryNumbers, ShowAndDialWithThePlusOfTheirCountryCode) {
    const CountryNumber world = Read("+44 800 356 9377", "US");
    EXPECT_EQ(ShownNumberText(world, "44-800-FLOWERS"), "+44-800-FLOWERS");
    EXPECT_EQ(DialDigits(world), "+448003569377");
    const CountryNumber home = Read("0800 356 9377", "GB");
    EXPECT_EQ(ShownNumberText(home, "0800-FLOWERS"), "0800-FLOWERS");
    EXPECT_EQ(DialDigits(home), "08003569377");
    EXPECT_EQ(Read("+44 800 12", "US").country, "GB");
}

// Validity and grouping take every digit: numbers that differ only in their
// last digits are each read on their own.
TEST_F(CountryNumbers, NumbersThatDifferInTheirLastDigitsAreEachReadWhole) {
    EXPECT_TRUE(Read("01208 77295", "GB").valid);
    EXPECT_FALSE(Read("01208 71765", "GB").valid);
    EXPECT_EQ(Read("0800 356 9377", "GB").text, "0800-356-9377");
    EXPECT_EQ(Read("0800 356 2255", "GB").text, "0800-356-2255");
}

TEST_F(CountryNumbers, APlanOfNoCountryIsNamedByItsCountryCode) {
    EXPECT_EQ(Read("+882 1234 5678 90", "GB").country, "+882");
}

TEST_F(CountryNumbers, RefuseWhatIsNoNumberOrNoCountryWithAClearMessage) {
    struct Case {
        std::string written, country, message;
    };
    const Case cases[] = {
        {"0800 356 9377", "XX",
         "Unknown country: XX (give its two-letter code, as US, GB, DE or AU)"},
        {"0800 356 9377", "GBR",
         "Unknown country: GBR (give its two-letter code, as US, GB, DE or AU)"},
        {"+999 1234", "GB", "Not a telephone number: no country has that country code"},
        {"0800-FLOWERS", "GB",
         "Not a telephone number: write it with digits, grouped by dashes, spaces or dots, and a "
         "leading + with the country code, as +44 800 123 4567"},
        {"+", "GB",
         "Not a telephone number: write it with digits, grouped by dashes, spaces or dots, and a "
         "leading + with the country code, as +44 800 123 4567"},
        {"0", "GB", "Not a telephone number of GB"},
        {"0800 356 9377 1234 5678 9012", "GB",
         "Not a telephone number of GB: too long for a telephone number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written + " in " + c.country);
        const auto read = ReadCountryNumber(c.written, c.country, BuiltPlans());
        ASSERT_TRUE(std::holds_alternative<CountryNumberError>(read));
        EXPECT_EQ(std::get<CountryNumberError>(read).message, c.message);
        EXPECT_FALSE(std::get<CountryNumberError>(read).unavailable);
    }
}

TEST_F(CountryNumbers, AreKnownByTheirTwoLetterCodeInEitherCase) {
    const auto known = [](const char* country) {
        const auto answer = IsKnownCountry(country, BuiltPlans());
        const bool* is = std::get_if<bool>(&answer);
        return is != nullptr ? std::optional<bool>(*is) : std::nullopt;
    };
    for (const char* country : {"US", "us", "GB", "de", "AU", "NL"}) {
        EXPECT_EQ(known(country), true) << country;
    }
    for (const char* country : {"XX", "", "U", "USA", "1", "G!"}) {
        EXPECT_EQ(known(country), false) << country;
    }
}

}  // namespace
}  // namespace tallamor
