/*
 * Checks the free helper functions for time stamps, text handling and the display of numbers,
 * largely by tables of inputs and expected results. The cases concentrate on the edges: empty and
 * null text, the limits of the integer types, infinities and NaN, and the values where a display
 * changes its unit. The helpers are called directly and need no set-up, except where the clock or
 * the local time zone matters. Both of those belong to the whole process, so a fixture and a scope
 * object change them and put them back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"
#include "core/Clock.h"

namespace {

// Puts the engine clock under the test's control, starting at 0, and returns it to system time
// afterwards so that later tests do not see a standing clock.
class ManualClock : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::useManualClock(0); }
    void TearDown() override { engine::Clock::useSystemClock(); }
};

// Runs the body with the local time zone set to UTC, restoring the previous one.
class UtcZone {
public:
    UtcZone() {
        const char* previous = std::getenv("TZ");
        hadZone_ = previous != nullptr;
        // The text is copied at once, because the pointer from getenv may no longer be valid after
        // the setenv below.
        if (hadZone_) previous_ = previous;
        setenv("TZ", "UTC", 1);
        // The C library takes over a changed TZ for certain only when tzset is called, so both the
        // change and its undoing end with it.
        tzset();
    }
    ~UtcZone() {
        // An unset variable and an empty one are different settings, so the flag decides between
        // writing the old text back and removing the variable.
        if (hadZone_) {
            setenv("TZ", previous_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool hadZone_ = false;
    std::string previous_;
};

}  // namespace

TEST(CommonUtils, VersionChannelAndLanguage) {
    EXPECT_EQ(getCV(), "1.0.5");
    EXPECT_EQ(getAppChannel(), 0);
    // Languages without an id of their own, here "fr" and the empty code, get the id of English.
    EXPECT_EQ(get_language_id("en"), "115000");
    EXPECT_EQ(get_language_id("zh"), "115001");
    EXPECT_EQ(get_language_id("fr"), "115000");
    EXPECT_EQ(get_language_id(""), "115000");
}

TEST_F(ManualClock, TimestampIsSecondsTimesThousandPlusWholeMilliseconds) {
    // The 123999 microseconds hold 123 whole milliseconds, and the rest is cut. One microsecond
    // more makes 124000, so the stamp moves from 123 to 124.
    engine::Clock::setMicros(1500000000LL * 1000000 + 123999);
    EXPECT_EQ(client_timestamp(), 1500000000123LL);
    EXPECT_EQ(client_timestamp_seconds(), 1500000000LL);

    engine::Clock::advanceMicros(1);
    EXPECT_EQ(client_timestamp(), 1500000000124LL);
}

TEST(CommonUtils, TimestampFollowsTheSystemClockByDefault) {
    engine::Clock::useSystemClock();
    // The system clock cannot be predicted, so the stamp is held between two readings taken just
    // before and just after it.
    const int64_t before = engine::Clock::nowMillis();
    const int64_t stamp = client_timestamp();
    const int64_t after = engine::Clock::nowMillis();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
}

TEST(CommonUtils, TimestampTextConversions) {
    struct Case {
        const char* text;
        int64_t value;
    };
    // Reading stops at the first character that is no digit, text without a leading number gives
    // 0, and a number beyond 64 bits stops at the largest value instead of wrapping.
    const Case cases[] = {
        {"1500000000123", 1500000000123LL},
        {"1500000000123abc", 1500000000123LL},
        {"-42", -42},
        {"abc", 0},
        {"", 0},
        {"9223372036854775807", INT64_MAX},
        {"99999999999999999999", INT64_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(string_to_timestamp(c.text), c.value) << c.text;
    EXPECT_EQ(timestamp_to_string(1500000000123LL), "1500000000123");
    EXPECT_EQ(timestamp_to_string(INT64_MIN), "-9223372036854775808");
}

TEST(CommonUtils, LocalDateHasNoLeadingZeros) {
    // The function gives a local date, so the zone must be fixed: in a zone west of UTC, time 0
    // would still fall on 31 December 1969.
    UtcZone utc;
    EXPECT_EQ(time_t_to_local_time(1488715200), "2017-3-5");  // 5 March 2017, noon
    EXPECT_EQ(time_t_to_local_time(1703980800), "2023-12-31");
    EXPECT_EQ(time_t_to_local_time(0), "1970-1-1");
}

TEST(CommonUtils, StringConcatOverloads) {
    const std::string abc = "abc";
    const char* const def = "def";
    // A null pointer counts as empty text on either side, and two of them give an empty string.
    const char* const none = nullptr;
    EXPECT_EQ(string_concat(abc, std::string("def")), "abcdef");
    EXPECT_EQ(string_concat(abc, def), "abcdef");
    EXPECT_EQ(string_concat(def, abc), "defabc");
    EXPECT_EQ(string_concat("ab", "cd"), "abcd");
    EXPECT_EQ(string_concat(abc, -12), "abc-12");
    EXPECT_EQ(string_concat("n", 7), "n7");
    EXPECT_EQ(string_concat(7, "n"), "7n");
    EXPECT_EQ(string_concat(INT_MIN, abc), "-2147483648abc");
    EXPECT_EQ(string_concat(abc, none), "abc");
    EXPECT_EQ(string_concat(none, abc), "abc");
    EXPECT_EQ(string_concat(none, none), "");
}

TEST(CommonUtils, StringSplitKeepsEmptyPieces) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    // There is one piece more than there are separators, so "|" gives two empty pieces and an
    // empty text gives one. The separator is matched as a whole: in "1::2:3" the single colon
    // stays inside the second piece.
    const std::vector<Case> cases = {
        {"a|b||c", "|", {"a", "b", "", "c"}},
        {"abc", "|", {"abc"}},
        {"", "|", {""}},
        {"|", "|", {"", ""}},
        {"|a|", "|", {"", "a", ""}},
        {"1::2:3", "::", {"1", "2:3"}},
        {"a|b", "", {"a|b"}},  // an empty separator splits nothing
    };
    for (const Case& c : cases) EXPECT_EQ(string_split(c.text, c.separator), c.pieces) << c.text;
}

TEST(CommonUtils, StringTrimRemovesWhiteSpaceAtBothEnds) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  a b \t\n", "a b"}, {"\v\fx\r", "x"}, {"   ", ""}, {"", ""}, {"plain", "plain"},
        {"\xF0\x9F\x98\x80 ", "\xF0\x9F\x98\x80"},  // emoji are kept
    };
    for (const auto& c : cases) {
        std::string text = c.first;
        string_trim(&text);
        EXPECT_EQ(text, c.second);
    }
    // A null pointer must be accepted and do nothing; the test passes by getting beyond this call.
    string_trim(nullptr);

    std::string emoji = "a\xF0\x9F\x98\x80";
    string_trim_emoji(emoji);
    EXPECT_EQ(emoji, "a\xF0\x9F\x98\x80");
}

TEST(CommonUtils, StringTruncateCountsHighBytePairsAsOneUnit) {
    const std::string letters = "abcdefghij";
    const std::string twoByte = "\xC3\xA9\xC3\xA9\xC3\xA9";  // three two-byte characters
    struct Case {
        std::string text;
        int limit;
        std::string expected;
    };
    // A pair of high bytes uses up two of the limit and is kept or dropped as a whole. With limit
    // 3, the first pair takes 2 and the second would reach 4, so one character is left;
    // "a\xC3\xA9z" with limit 2 likewise stops after the "a". Limits of zero or less give an empty
    // text. The literal "\xC3" "a" is written in two parts because the "a" would otherwise be read
    // as another hex digit.
    const std::vector<Case> cases = {
        {letters, 4, "abcd"},
        {letters, 10, letters},
        {letters, 50, letters},
        {"abc", 5, "abc"},
        {twoByte, 3, "\xC3\xA9"},
        {twoByte, 4, "\xC3\xA9\xC3\xA9"},
        {"a\xC3\xA9z", 2, "a"},
        {"\xC3" "a", 1, "\xC3"},  // a lone high byte is one unit
        {letters, 0, ""},
        {letters, -3, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(string_truncate(c.text, c.limit), c.expected) << c.limit;
}

TEST(CommonUtils, LongTextConversionsSaturate) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // The limits are those of 32 bits, whatever the size of long on the platform: 2147483648 is
    // one too many and gives INT32_MAX.
    const Case cases[] = {
        {"123", 123},         {"-45xyz", -45},      {"xyz", 0},
        {"", 0},              {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX}, {"-99999999999", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(string_to_long(c.text), c.value) << c.text;
    EXPECT_EQ(long_to_string(INT32_MIN), "-2147483648");
}

TEST(CommonUtils, NumToIntRoundsDownAndSaturates) {
    EXPECT_EQ(num_to_int(2.9), 2);
    // Rounding goes towards minus infinity, not towards zero as a plain cast would, so -2.1 gives
    // -3 and -0.5 gives -1.
    EXPECT_EQ(num_to_int(-2.1), -3);
    EXPECT_EQ(num_to_int(1234567.8), 1234567);
    EXPECT_EQ(num_to_int(2.9f), 2);
    EXPECT_EQ(num_to_int(-0.5f), -1);
    EXPECT_EQ(num_to_int(1e10), INT_MAX);
    EXPECT_EQ(num_to_int(-1e10), INT_MIN);
    // Rounded down, this is 2147483647 and just fits. The negative one below becomes -2147483649,
    // one under the lowest int, and is held at INT_MIN.
    EXPECT_EQ(num_to_int(2147483647.5), INT_MAX);
    EXPECT_EQ(num_to_int(-2147483648.5), INT_MIN);
    EXPECT_EQ(num_to_int(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(num_to_int(-std::numeric_limits<float>::infinity()), INT_MIN);
    // NaN is neither above nor below a limit, so it needs a result of its own, which is 0.
    EXPECT_EQ(num_to_int(std::nan("")), 0);
    EXPECT_EQ(num_to_int(5000000000LL), INT_MAX);
    EXPECT_EQ(num_to_int(-5000000000LL), INT_MIN);
    EXPECT_EQ(num_to_int(-7L), -7);
    EXPECT_EQ(num_to_int(4000000000U), INT_MAX);
    // This value is above INT64_MAX and would turn negative if it passed through a signed 64-bit
    // type, ending at INT_MIN instead of INT_MAX.
    EXPECT_EQ(num_to_int(18000000000000000000UL), INT_MAX);
    EXPECT_EQ(num_to_int(12UL), 12);
}

TEST(CommonUtils, NumToIntString) {
    EXPECT_EQ(num_to_int_string(-5), "-5");
    // Signed long values keep all their digits here, while the unsigned 4000000000 below is held
    // at the int limit first and the fractions are rounded down.
    EXPECT_EQ(num_to_int_string(-5000000000L), "-5000000000");
    EXPECT_EQ(num_to_int_string(9000000000LL), "9000000000");
    EXPECT_EQ(num_to_int_string(2.9f), "2");
    EXPECT_EQ(num_to_int_string(-2.1), "-3");
    EXPECT_EQ(num_to_int_string(4000000000U), "2147483647");
    EXPECT_EQ(num_to_int_string(42UL), "42");
}

TEST(CommonUtils, CompactIntTextCutsToTwoDecimals) {
    struct Case {
        int value;
        const char* text;
    };
    // Digits are cut, not rounded, so 999999 stays "999.9K" and does not become 1000K. There are
    // at most two decimals, and one when three digits stand before the point: 12345 gives 12.34K
    // but 123456 gives 123.4K. A whole quotient still shows ".0". INT_MIN has no positive
    // counterpart in int, so its size has to be worked out in a wider type.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1.0K"},
        {1001, "1.00K"},
        {1500, "1.5K"},
        {12345, "12.34K"},
        {123456, "123.4K"},
        {999999, "999.9K"},
        {-1500, "-1.5K"},
        {1000000, "1.0M"},
        {2500000, "2.5M"},
        {123456789, "123.4M"},
        {1000000000, "1.0B"},
        {2147483647, "2.14B"},
        {INT_MIN, "-2.14B"},
    };
    for (const Case& c : cases) EXPECT_EQ(num_to_text<int>(c.value), c.text) << c.value;
}

TEST(CommonUtils, CompactFloatText) {
    struct Case {
        float value;
        const char* text;
    };
    // Below 1000 the value keeps its own decimals and gets no unit; from there on it is cut as for
    // int, so 1234.5 gives 1.23K. Infinity has no unit either.
    const Case cases[] = {
        {999.5f, "999.5"},
        {12.5f, "12.5"},
        {0.333f, "0.333"},
        {-0.25f, "-0.25"},
        {1234.5f, "1.23K"},
        {-2500000.0f, "-2.5M"},
        {3.0e9f, "3.0B"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(num_to_text<float>(c.value), c.text) << c.value;

    // Billions stay in plain digits however large.
    const std::string huge = num_to_text<float>(std::numeric_limits<float>::max());
    EXPECT_EQ(huge.find('e'), std::string::npos) << huge;
    EXPECT_EQ(huge.substr(0, 8), "34028234") << huge;
    EXPECT_EQ(huge.substr(huge.size() - 3), ".0B") << huge;
}

TEST(CommonUtils, EnglishTextSeparatesThousands) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // Groups of three are counted from the right and the sign is not part of them, so -123456 must
    // not become "-,123,456". The size of INT64_MIN does not fit a signed 64-bit value, so simply
    // negating it would fail.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1234, "1,234"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-123456, "-123,456"},
        {-1000, "-1,000"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(num_to_english_text(c.value), c.text) << c.value;
}

TEST(CommonUtils, EnglishBriefTextByDigits) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // Up to five digits the number is written out with commas; 100500 has six and takes a unit.
    // Two decimals are then shown even if they are zeros, and they are cut: 1005000 is 1.005
    // million and gives "1.00M". Billions are the last unit, so their whole part grows and gets
    // commas.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {100500, "100.50K"},
        {123456, "123.45K"},
        {999999, "999.99K"},
        {1005000, "1.00M"},
        {1234567, "1.23M"},
        {999999999, "999.99M"},
        {2500000000LL, "2.50B"},
        {1234567890123LL, "1,234.56B"},
        {-123456, "-123.45K"},
        {INT64_MIN, "-9,223,372,036.85B"},
    };
    for (const Case& c : cases) EXPECT_EQ(num_to_english_brief_text(c.value), c.text) << c.value;
}

TEST(CommonUtils, MoneyText) {
    struct Case {
        double amount;
        const char* text;
    };
    // Small amounts are rounded to cents and lose trailing zeros, so 4.996 becomes "5". Larger
    // ones are cut: 12345.67 gives "12,345" and 123456.7 gives "123.4K". The form follows the
    // amount before rounding, which is why 999.999 gives "1000" without a comma while 1000.0 has
    // one. NaN and infinity show as "0".
    const Case cases[] = {
        {0.0, "0"},
        {4.001, "4"},
        {4.05, "4.05"},
        {4.5, "4.5"},
        {4.25, "4.25"},
        {4.996, "5"},
        {999.999, "1000"},
        {1000.0, "1,000"},
        {12345.67, "12,345"},
        {99999.0, "99,999"},
        {100000.0, "100.0K"},
        {123456.7, "123.4K"},
        {2000000.0, "2.0M"},
        {1234567.0, "1.2M"},
        {2500000000.0, "2.5B"},
        {-4.5, "-4.5"},
        {std::nan(""), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(money_to_text(c.amount), c.text) << c.amount;
}

TEST(CommonUtils, ApproximateWithFactorRoundsUpToTheStep) {
    struct Case {
        int count;
        float factor;
        int expected;
    };
    // The product is rounded up to a step that grows with its size: 151 goes to 160 by tens, 1234
    // * 1.1 = 1357.4 to 1400 by hundreds, and 25000 * 0.9 = 22500 to 23000 by thousands. Counts
    // from 1 to 10 give 10 whatever the factor, and counts of zero or less give 0.
    const Case cases[] = {
        {0, 2.0f, 0},
        {-5, 1.0f, 0},
        {1, 0.1f, 10},
        {10, 3.0f, 10},
        {11, 1.0f, 11},
        {57, 1.0f, 57},
        {150, 1.0f, 150},
        {151, 1.0f, 160},
        {1234, 1.1f, 1400},
        {25000, 0.9f, 23000},
        {2000000000, 2.0f, INT_MAX},  // saturates instead of overflowing
        {100, std::nanf(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(num_to_approximate(c.count, c.factor), c.expected) << c.count;
}

TEST(CommonUtils, RandomApproximateStaysWithinItsBounds) {
    struct Case {
        int count;
        int low;
        int high;
    };
    // Without a factor the result may differ from call to call, so each count is tried 200 times
    // against a range. Where both bounds are equal, as for 7, the result is fixed.
    const Case cases[] = {
        {0, 0, 0}, {-3, 0, 0}, {7, 10, 10}, {11, 10, 12}, {50, 39, 60}, {999, 719, 1080},
        {5000, 3999, 6000}, {20000, 15999, 24000},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const int estimate = num_to_approximate(c.count);
            EXPECT_GE(estimate, c.low) << c.count;
            EXPECT_LE(estimate, c.high) << c.count;
        }
    }
    // A positive result shows that an estimate above the int range does not wrap round to a
    // negative number.
    EXPECT_GT(num_to_approximate(INT_MAX), 0);
}

TEST(CommonUtils, AngleInDegreesFromZeroTo360) {
    struct Case {
        float x;
        float y;
        float degrees;
    };
    // Angles run from the positive x axis towards positive y. Directions with negative y do not
    // come out negative: (0, -1) is 270 and not -90, and (1, -1) is 315 and not -45. The zero
    // vector has no direction and gives 0.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 90.0f}, {-1.0f, 0.0f, 180.0f}, {0.0f, -1.0f, 270.0f},
        {1.0f, -1.0f, 315.0f}, {-1.0f, 1.0f, 135.0f}, {0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(getAngleInDegree(c.x, c.y), c.degrees, 1e-3f) << c.x << "," << c.y;
}
