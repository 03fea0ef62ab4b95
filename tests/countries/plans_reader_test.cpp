// The compiled numbering plans against libphonenumber itself: every number
// the plans read must be read exactly as the phone-plan module reads it.

#include "plans_reader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "digit_pattern.h"
#include "offered_countries.h"
#include "phone_plans.h"

namespace tallamor {
namespace {

TEST(DigitPattern, MatchesAsABacktrackingEngineDoes) {
    struct Case {
        std::string pattern, digits;
        bool whole;
        std::optional<std::size_t> start;  // the first match's length
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {"80[08]\\d{7}", "8001234567", true, 10, {}},
        {"80[08]\\d{7}", "8011234567", false, std::nullopt, {}},
        {"[2-9]\\d{2,3}", "2345", true, 4, {}},
        {"[2-9]\\d{2,3}", "23", false, std::nullopt, {}},
        {"[0-46-9]", "5", false, std::nullopt, {}},
        // The first alternative that matches is taken, not the longest.
        {"0|08", "0800", false, 1, {}},
        {"(?:1|12)3", "123", true, 3, {}},
        // Repeats take as much as they can, then give back.
        {"(\\d{3})(\\d{3,4})", "1234567", true, 7, {"123", "4567"}},
        {"(\\d{2,3})(\\d{3})", "12345", true, 5, {"12", "345"}},
        {"(183[12])|0", "0800", false, 1, {""}},
        {"(183[12])|0", "18311", false, 4, {"1831"}},
        {"1?(\\d)", "12", true, 2, {"2"}},
        {"1|([2-9]\\d{6})$", "2345678", true, 7, {"2345678"}},
        {"1|([2-9]\\d{6})$", "23456789", false, std::nullopt, {}},
        {"\\d{0,}5", "12345", true, 5, {}},
        {"", "12", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern + " on " + c.digits);
        const std::optional<DigitPattern> pattern = DigitPattern::Compile(c.pattern);
        ASSERT_TRUE(pattern);
        EXPECT_EQ(pattern->Matches(c.digits), c.whole);
        std::vector<std::string> groups;
        EXPECT_EQ(pattern->MatchesStart(c.digits, &groups), c.start);
        if (c.start) {
            EXPECT_EQ(groups, c.groups);
        }
    }
}

TEST(DigitPattern, RefusesOtherForms) {
    for (const std::string text : {"[^0]", "a", "(12", "12)", "\\w", "[9-0]", "\\d{2,1}",
                                   "\\d{99999999999}", "$?", "[1-", "(?=1)", "\\"}) {
        EXPECT_FALSE(DigitPattern::Compile(text)) << text;
    }
    // However deep, wide or repeated, a pattern is refused or compiled at
    // once, never a crash or a long wait.
    EXPECT_FALSE(DigitPattern::Compile(std::string(100000, '(') + std::string(100000, ')')));
    EXPECT_FALSE(DigitPattern::Compile("((((\\d{64}){64}){64}){64})"));
    EXPECT_FALSE(DigitPattern::Compile("(?:(?:(?:\\d{0,63}){64}){64}){2}"));
    std::string nothing = "(?:)";
    for (int i = 0; i < 9; ++i) nothing = "(?:" + nothing + "){64}";
    const std::optional<DigitPattern> empty = DigitPattern::Compile(nothing);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Matches(""));
    // No pattern matches more than 64 digits, nor one never compiled.
    EXPECT_FALSE(DigitPattern::Compile("\\d*")->Matches(std::string(65, '1')));
    EXPECT_FALSE(DigitPattern().Matches(""));
}

// Random patterns of every form the matcher takes against random digits,
// with std::regex (ECMAScript: a backtracking engine) as the reference:
// whether the whole text matches, and how long the first match at its start is.
std::string RandomPattern(std::mt19937& random, int depth) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string pattern;
    const int alternatives = 1 + (depth < 2 ? pick(3) : 0);
    for (int a = 0; a < alternatives; ++a) {
        if (a > 0) pattern += '|';
        for (int piece = 1 + pick(3); piece > 0; --piece) {
            const int form = pick(depth < 2 ? 6 : 4);
            switch (form) {
                case 0:
                case 1:
                    pattern += static_cast<char>('0' + pick(3));
                    break;
                case 2:
                    pattern += "\\d";
                    break;
                case 3: {
                    const int from = pick(3);
                    pattern += "[" + std::to_string(from) + "-" + std::to_string(from + pick(2)) +
                               std::to_string(pick(3)) + "]";
                    break;
                }
                case 4:
                    pattern += "(" + RandomPattern(random, depth + 1) + ")";
                    break;
                default:
                    pattern += "(?:" + RandomPattern(random, depth + 1) + ")";
                    break;
            }
            // A group is repeated at most once: engines part ways on loops
            // whose body may match nothing, and plans hold none.
            switch (form >= 4 ? pick(2) * 4 : pick(6)) {
                case 0:
                    pattern += '?';
                    break;
                case 1:
                    pattern += "{" + std::to_string(pick(3)) + "}";
                    break;
                case 2:
                    pattern += "{" + std::to_string(pick(2)) + ",}";
                    break;
                case 3: {
                    const int low = pick(2);
                    pattern +=
                        "{" + std::to_string(low) + "," + std::to_string(low + pick(3)) + "}";
                    break;
                }
                default:
                    break;
            }
        }
    }
    return pattern;
}

TEST(DigitPattern, MatchesAsStdRegexOnRandomPatterns) {
    std::mt19937 random(20261218);
    for (int p = 0; p < 1500; ++p) {
        const std::string text = RandomPattern(random, 0);
        const std::optional<DigitPattern> pattern = DigitPattern::Compile(text);
        ASSERT_TRUE(pattern) << text;
        const std::regex reference(text, std::regex::ECMAScript);
        for (int t = 0; t < 12; ++t) {
            std::string digits;
            for (int n = static_cast<int>(random() % 9); n > 0; --n)
                digits += static_cast<char>('0' + random() % 3);
            SCOPED_TRACE(text + " on \"" + digits + "\"");
            EXPECT_EQ(pattern->Matches(digits), std::regex_match(digits, reference));
            std::smatch found;
            const bool atStart =
                std::regex_search(digits, found, reference, std::regex_constants::match_continuous);
            const std::optional<std::size_t> start = pattern->MatchesStart(digits);
            EXPECT_EQ(start.has_value(), atStart);
            if (start && atStart) {
                EXPECT_EQ(*start, static_cast<std::size_t>(found.length(0)));
            }
        }
    }
}

TEST(DigitPattern, NestedRepeatsTakeTimeInProportion) {
    // A pattern that backtracks for ever in a naive engine.
    const std::optional<DigitPattern> pattern = DigitPattern::Compile("(?:(?:\\d{0,3}){0,20})*1");
    ASSERT_TRUE(pattern);
    EXPECT_FALSE(pattern->Matches(std::string(40, '0')));
}

class PlansFile : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("plans-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path path = folder_ / "phone-plans.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(PlansFile, ThatIsMissingCutShortOrOfAnotherVersionIsNotRead) {
    const std::string region =
        "region\tGB\t44\tmain\t-\nparse\t0\ngeneral\t10\t-\t[1-9]\\d{9}\n"
        "type\t10\t8\\d{9}\nformat\t(\\d{3})(\\d{7})\t$1 $2\t8\t0$1\n";
    EXPECT_TRUE(PhonePlans::Read(Write("tallamor-phone-plans 1\n" + region + "end\t1\n")));
    EXPECT_FALSE(PhonePlans::Read(folder_ / "none.txt"));
    for (const std::string& text : std::vector<std::string>{
             "", "tallamor-phone-plans 2\n" + region + "end\t1\n",
             "tallamor-phone-plans 1\n" + region, "tallamor-phone-plans 1\n" + region + "end\t2\n",
             "tallamor-phone-plans 1\n" + region + region + "end\t2\n",
             "tallamor-phone-plans 1\n" + region + "end\t1",
             "tallamor-phone-plans 1\ngeneral\t10\t-\t1\nend\t0\n"}) {
        EXPECT_FALSE(PhonePlans::Read(Write(text))) << text;
    }
}

TEST_F(PlansFile, ARegionOfPatternsNotReadHereIsLeftToTheLibrary) {
    // A form this reader does not know; patterns too large together.
    std::string large;
    for (int i = 0; i < 10; ++i) large += "type\t-\t(?:\\d{0,63}){60}\n";
    const auto plans = PhonePlans::Read(
        Write("tallamor-phone-plans 1\nregion\tXA\t999\tmain\t-\ngeneral\t10\t-\t[^0]\\d{9}\n"
              "region\tXC\t998\tmain\t-\ngeneral\t10\t-\t\\d{10}\n" +
              large + "end\t2\n"));
    ASSERT_TRUE(plans);
    EXPECT_TRUE(plans->HasRegion("XA"));
    EXPECT_FALSE(plans->Region("XA"));
    EXPECT_TRUE(plans->HasRegion("XC"));
    EXPECT_FALSE(plans->Region("XC"));
    EXPECT_FALSE(ReadWithPlans(*plans, "0800-123456", "XA"));
    const auto unknown = ReadWithPlans(*plans, "0800-123456", "XB");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, kTallamorPhoneUnknownCountry);
}

// The build's plans alone, held to how each country writes its numbers
// rather than to the library, whose readings share their code: the usual
// forms of the countries people pick from are read here, never left to the
// module, and grouped (kept: the country code, trunk prefix and area or
// service code) as their people write them.
TEST(PlansAlone, ReadTheUsualFormsOfTheOfferedCountries) {
    const auto plans = PhonePlans::Read(TALLAMOR_PHONE_PLANS);
    ASSERT_TRUE(plans) << TALLAMOR_PHONE_PLANS;
    struct Case {
        std::string written, country;
        std::string grouped;
        unsigned kept;
        bool international, valid;
        std::string of;  // the number's country
    };
    const Case cases[] = {
        {"0800-356-9377", "GB", "0800 356 9377", 4, false, true, "GB"},
        {"020-7946-0958", "GB", "020 7946 0958", 3, false, true, "GB"},
        {"07911-123456", "GB", "07911 123456", 5, false, true, "GB"},
        {"+44-20-7946-0958", "GB", "44 20 7946 0958", 4, true, true, "GB"},
        {"1800-123-456", "IE", "1800 123 456", 4, false, true, "IE"},
        {"01-234-5678", "IE", "(01) 234 5678", 2, false, true, "IE"},
        {"+353-1-234-5678", "IE", "353 1 234 5678", 4, true, true, "IE"},
        {"1300-225-563", "AU", "1300 225 563", 4, false, true, "AU"},
        {"02-9876-5432", "AU", "(02) 9876 5432", 2, false, true, "AU"},
        {"+61-2-9876-5432", "AU", "61 2 9876 5432", 3, true, true, "AU"},
        // A service number the world does not dial keeps its prefix all the same.
        {"13-72-28", "AU", "13 72 28", 2, false, true, "AU"},
        {"+61-13-72-28", "GB", "61 137228", 4, true, true, "AU"},
        {"0800-123-456", "NZ", "0800 123 456", 4, false, true, "NZ"},
        {"09-379-1234", "NZ", "09 379 1234", 2, false, true, "NZ"},
        {"+64-9-379-1234", "NZ", "64 9 379 1234", 3, true, true, "NZ"},
        {"0860-123-456", "ZA", "0860 123 456", 4, false, true, "ZA"},
        {"021-123-4567", "ZA", "021 123 4567", 3, false, true, "ZA"},
        {"+27-21-123-4567", "ZA", "27 21 123 4567", 4, true, true, "ZA"},
        {"0800-1234567", "DE", "0800 1234567", 4, false, true, "DE"},
        {"030-1234567", "DE", "030 1234567", 3, false, true, "DE"},
        {"+49-30-1234567", "DE", "49 30 1234567", 4, true, true, "DE"},
        {"0800-123456", "AT", "0800 123456", 4, false, true, "AT"},
        {"01-234567", "AT", "01 234567", 2, false, true, "AT"},
        {"+43-1-234567", "AT", "43 1 234567", 3, true, true, "AT"},
        {"0800-123-456", "CH", "0800 123 456", 4, false, true, "CH"},
        {"044-668-18-00", "CH", "044 668 18 00", 3, false, true, "CH"},
        {"+41-44-668-18-00", "CH", "41 44 668 18 00", 4, true, true, "CH"},
        {"0800-1234", "NL", "0800 1234", 4, false, true, "NL"},
        {"020-123-4567", "NL", "020 123 4567", 3, false, true, "NL"},
        {"+31-20-123-4567", "NL", "31 20 123 4567", 4, true, true, "NL"},
        {"0800-12-345", "BE", "0800 12 345", 4, false, true, "BE"},
        {"02-555-12-12", "BE", "02 555 12 12", 2, false, true, "BE"},
        {"+32-2-555-12-12", "BE", "32 2 555 12 12", 3, true, true, "BE"},
        {"0800-35-69-37", "FR", "0 800 35 69 37", 4, false, true, "FR"},
        {"01-42-68-53-00", "FR", "01 42 68 53 00", 2, false, true, "FR"},
        {"+33-1-42-68-53-00", "FR", "33 1 42 68 53 00", 3, true, true, "FR"},
        {"900-123-456", "ES", "900 123 456", 3, false, true, "ES"},
        {"912-345-678", "ES", "912 34 56 78", 3, false, true, "ES"},
        {"+34-912-345-678", "ES", "34 912 34 56 78", 5, true, true, "ES"},
        {"800-123-456", "IT", "800 123 456", 3, false, true, "IT"},
        {"06-1234-5678", "IT", "06 1234 5678", 2, false, true, "IT"},
        {"+39-06-1234-5678", "IT", "39 06 1234 5678", 4, true, true, "IT"},
        {"800-123-456", "PT", "800 123 456", 3, false, true, "PT"},
        {"21-234-5678", "PT", "21 234 5678", 2, false, true, "PT"},
        {"+351-21-234-5678", "PT", "351 21 234 5678", 5, true, true, "PT"},
        {"020-123-456", "SE", "020-12 34 56", 3, false, true, "SE"},
        {"08-123-456-78", "SE", "08-123 456 78", 2, false, true, "SE"},
        {"+46-8-123-456-78", "SE", "46 8 123 456 78", 3, true, true, "SE"},
        {"800-12-345", "NO", "800 12 345", 3, false, true, "NO"},
        {"22-12-34-56", "NO", "22 12 34 56", 2, false, true, "NO"},
        {"+47-22-12-34-56", "NO", "47 22 12 34 56", 4, true, true, "NO"},
        {"80-12-34-56", "DK", "80 12 34 56", 2, false, true, "DK"},
        {"32-12-34-56", "DK", "32 12 34 56", 2, false, true, "DK"},
        {"+45-32-12-34-56", "DK", "45 32 12 34 56", 4, true, true, "DK"},
        // Dialled from abroad, or with the country code but no +.
        {"00-44-800-3569377", "DE", "44 800 356 9377", 5, true, true, "GB"},
        {"011-44-20-7946-0958", "US", "44 20 7946 0958", 4, true, true, "GB"},
        {"0011-61-1300-225563", "AU", "1300 225 563", 4, false, true, "AU"},
        {"44-800-3569377", "GB", "0800 356 9377", 4, false, true, "GB"},
        // Not in the plan: as written, only the digits before the number kept.
        {"+44-800-12", "GB", "44-800-12", 2, true, false, "GB"},
        {"00-44-800-12", "DE", "00-44-800-12", 4, true, false, "GB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written + " in " + c.country);
        const std::optional<TallamorPhoneReading> reading =
            ReadWithPlans(*plans, c.written.c_str(), c.country.c_str());
        if (!reading) {
            ADD_FAILURE() << "left to the module";
            continue;
        }
        EXPECT_EQ(reading->status, kTallamorPhoneRead);
        EXPECT_STREQ(reading->grouped, c.grouped.c_str());
        EXPECT_EQ(reading->kept, c.kept);
        EXPECT_EQ(reading->international != 0, c.international);
        EXPECT_EQ(reading->valid != 0, c.valid);
        EXPECT_STREQ(reading->country, c.of.c_str());
    }
}

// The build's plans and module.
class PlansAgainstLibrary : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        plans_ = PhonePlans::Read(TALLAMOR_PHONE_PLANS).release();
        void* module = ::dlopen(TALLAMOR_PHONE_PLAN_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (module != nullptr) {
            library_ = reinterpret_cast<TallamorReadPhoneNumber>(
                ::dlsym(module, TALLAMOR_READ_PHONE_NUMBER));
        }
    }

    void SetUp() override {
        ASSERT_TRUE(plans_) << TALLAMOR_PHONE_PLANS;
        ASSERT_TRUE(library_) << TALLAMOR_PHONE_PLAN_MODULE;
    }

    // Whether the plans read written; where they do, as the library does.
    static bool ReadsAsLibrary(const std::string& written, const std::string& country) {
        const std::optional<TallamorPhoneReading> ours =
            ReadWithPlans(*plans_, written.c_str(), country.c_str());
        if (!ours) return false;
        TallamorPhoneReading theirs{};
        library_(written.c_str(), country.c_str(), &theirs);
        const std::string what = written + " in " + country;
        EXPECT_EQ(ours->status, theirs.status) << what;
        EXPECT_EQ(ours->valid, theirs.valid) << what;
        EXPECT_EQ(ours->international, theirs.international) << what;
        EXPECT_EQ(ours->northAmerican, theirs.northAmerican) << what;
        EXPECT_EQ(ours->kept, theirs.kept) << what;
        EXPECT_STREQ(ours->grouped, theirs.grouped) << what;
        EXPECT_STREQ(ours->country, theirs.country) << what;
        return true;
    }

    static PhonePlans* plans_;
    static TallamorReadPhoneNumber library_;
};

PhonePlans* PlansAgainstLibrary::plans_ = nullptr;
TallamorReadPhoneNumber PlansAgainstLibrary::library_ = nullptr;

// Each region's example numbers, their last digits changed at random so
// that valid and invalid numbers of every kind and length come up, written
// with the country code, with the trunk prefix and without either.
TEST_F(PlansAgainstLibrary, ReadEveryCountrysNumbersAsTheLibraryDoes) {
    std::set<std::string> offered;
    for (const OfferedCountry& country : kOfferedCountries)
        offered.insert(std::string(country.code));
    std::mt19937 random(7);
    for (const std::string& id : plans_->RegionIds()) {
        const PhoneRegion* region = plans_->Region(id);
        if (id.size() != 2 || region == nullptr) continue;
        for (const std::string& example : region->examples) {
            for (int changed = 0; changed <= 4; ++changed) {
                std::string number = example;
                for (int i = 0; i < changed && i < static_cast<int>(number.size()); ++i) {
                    number[number.size() - 1 - static_cast<std::size_t>(i)] =
                        static_cast<char>('0' + random() % 10);
                }
                // A digit short or a digit over, now and then.
                if (changed == 3) number.pop_back();
                if (changed == 4) number.push_back(static_cast<char>('0' + random() % 10));
                const std::string split = number.substr(0, 3) + "-" + number.substr(3);
                std::string withCode = "+";
                withCode.append(std::to_string(region->countryCode)).append("-").append(split);
                const bool world = ReadsAsLibrary(withCode, id);
                const bool home = ReadsAsLibrary(region->trunkDigits + split, id);
                ReadsAsLibrary(number, id);
                // Dialled from abroad without the +, and with the code alone.
                for (const char* prefix : {"00", "011", ""}) {
                    ReadsAsLibrary(prefix + std::to_string(region->countryCode) + "-" + split, id);
                }
                // The countries people pick from are read without the
                // library in their usual forms.
                if (offered.count(id) != 0 && id != "US") {
                    EXPECT_TRUE(world) << "+" << region->countryCode << number << " in " << id;
                    EXPECT_TRUE(home) << region->trunkDigits << number << " in " << id;
                }
            }
        }
    }
}

// Random digits of any length, in each of the countries people pick from.
TEST_F(PlansAgainstLibrary, ReadRandomDigitsAsTheLibraryDoes) {
    std::mt19937 random(11);
    for (const OfferedCountry& country : kOfferedCountries) {
        const std::string id(country.code);
        const PhoneRegion* region = plans_->Region(id);
        ASSERT_TRUE(region) << id;
        for (int i = 0; i < 1000; ++i) {
            std::string digits;
            const std::size_t length = 4 + random() % 11;
            while (digits.size() < length) digits.push_back(static_cast<char>('0' + random() % 10));
            const std::string split = digits.substr(0, 2) + "-" + digits.substr(2);
            ReadsAsLibrary(split, id);
            ReadsAsLibrary(region->trunkDigits + split, id);
            ReadsAsLibrary("+" + split, id);
            ReadsAsLibrary("00" + split, id);
            ReadsAsLibrary(std::to_string(region->countryCode) + split, id);
        }
    }
}

TEST_F(PlansAgainstLibrary, ReadNumbersDialledFromAbroadOrWithTheirCodeAlone) {
    for (const auto& [written, country] :
         std::initializer_list<std::pair<std::string, std::string>>{
             {"00-44-800-3569377", "DE"},  // the international prefix
             {"00-49-800-3569377", "DE"},  // its own code so dialled: read as at home
             {"44-800-3569377", "GB"},     // the country code without +
             {"0011-61-1300-225563", "AU"},
             {"00-0800-3569377", "GB"}}) {  // no code begins with 0
        EXPECT_TRUE(ReadsAsLibrary(written, country)) << written << " in " << country;
    }
}

TEST_F(PlansAgainstLibrary, LeaveToTheLibraryTheFormsItReadsItsOwnWay) {
    for (const auto& [written, country] :
         std::initializer_list<std::pair<std::string, std::string>>{
             {"01534-456789", "JE"},    // a plan that rewrites its trunk prefix
             {"+800-1234-5678", "GB"},  // a plan of no country
             {"00-800-1234-5678", "DE"},
             {"12", "GB"},  // too short to tell
             {"0800-ABC", "GB"}}) {
        EXPECT_FALSE(ReadWithPlans(*plans_, written.c_str(), country.c_str())) << written;
    }
}

}  // namespace
}  // namespace tallamor
