/*
 * Runs the text helpers for numbers, durations, stamps and placeholders over tables of inputs and
 * expected strings, with the extremes of the integer types among them. Tests that depend on
 * language texts load the fixture file first. The countdown test also fixes the clock and the
 * offset to the server, and the date test pins the time zone, so that no expected string depends
 * on the machine or the moment.
 */
#include "Constants/ui/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "ScopedEnv.h"
#include "core/Clock.h"

namespace {

// Called at the start of a test that needs language texts, so that it does not depend on what
// another test loaded last.
void loadTexts() { LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/texts/en.properties"); }

}  // namespace

TEST(DisplayTextTest, ThousandSeparatorsGroupDigitsFromTheRight) {
    struct Case {
        long long value;
        const char* text;
    };
    // Groups are counted from the last digit, so 12345 splits into 12 and 345, and the sign takes
    // no part in the grouping. INT64_MIN is listed because its magnitude does not fit in a signed
    // 64-bit value: negating it first would overflow.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {INT_MIN, "-2,147,483,648"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(toThousandSeparatorString(c.value), c.text);
        EXPECT_EQ(toThousandSeparatorString(static_cast<long>(c.value)), c.text);
        // The same number is passed as long long, long and int, since the argument type decides
        // which overload is called. The int call is limited to values that fit, as the cast would
        // otherwise change the number.
        if (c.value >= INT_MIN && c.value <= INT_MAX) {
            EXPECT_EQ(toThousandSeparatorString(static_cast<int>(c.value)), c.text);
        }
    }
}

TEST(DisplayTextTest, FractionsKeepTwoDecimalsCutNotRounded) {
    struct Case {
        double value;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A whole value shows no decimals, any other shows two. NaN gives 0. Values too large for 64
    // bits stop at plus or minus INT64_MAX, which is why negative infinity ends in 807 and not in
    // the 808 of INT64_MIN.
    const Case cases[] = {
        {12.0, "12"},
        {0.0, "0"},
        {5.25, "5.25"},
        {0.1, "0.10"},
        {1234.5, "1,234.50"},
        {1234567.891, "1,234,567.89"},
        {3.001, "3.00"},    // a fraction below a hundredth still shows
        {0.29, "0.28"},     // 0.29 x 100 is just below 29 in doubles
        {2.999, "2.99"},    // cut, not rounded up
        {-2.5, "-2.50"},
        {std::nan(""), "0"},
        {inf, "9,223,372,036,854,775,807"},
        {-inf, "-9,223,372,036,854,775,807"},
        {1e300, "9,223,372,036,854,775,807"},
    };
    for (const Case& c : cases) EXPECT_EQ(toThousandSeparatorString(c.value), c.text) << c.value;
    // A float is widened first: 0.1f is a little above a tenth.
    EXPECT_EQ(toThousandSeparatorString(0.1f), "0.10");
    // 1500.75 is exact as a float, so widening adds no error and the cut leaves .75 as it is.
    EXPECT_EQ(toThousandSeparatorString(1500.75f), "1,500.75");
}

TEST(DisplayTextTest, SeparatedTextReadsBack) {
    struct Case {
        const char* text;
        int value;
    };
    // Commas are dropped wherever they stand, even in front, leading spaces are skipped, and
    // reading stops at the first other character, so "12ab" is 12. Text without a number gives 0.
    // A number outside int stops at the nearest limit: 99999999999 is above 2147483647 and becomes
    // INT_MAX.
    const Case cases[] = {
        {"1,234,567", 1234567}, {"-1,234", -1234}, {"  42", 42},      {"12ab", 12},
        {"", 0},                {"abc", 0},        {",,,7", 7},       {"+5", 5},
        {"99,999,999,999", INT_MAX},               {"-99,999,999,999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(fromThousandSeparatorString(c.text), c.value) << c.text;
    // The lowest int is written as a subtraction because 2147483648 alone does not fit in an int.
    // The round trip ties the two functions together: a change to the separator has to be made in
    // both.
    for (int value : {0, 999, 1000, -5000, 2147483647, -2147483647 - 1}) {
        EXPECT_EQ(fromThousandSeparatorString(toThousandSeparatorString(value)), value);
    }
}

TEST(DisplayTextTest, BadgeCountsStopAt99Plus) {
    struct Case {
        int count;
        const char* text;
    };
    // 99 is the last count written out. The cap works upwards only: negative counts are written in
    // full and without separators.
    const Case cases[] = {{0, "0"}, {99, "99"}, {100, "99+"}, {-5, "-5"}, {INT_MAX, "99+"}, {INT_MIN, "-2147483648"}};
    for (const Case& c : cases) EXPECT_EQ(to99PlusString(c.count), c.text) << c.count;
}

TEST(DisplayTextTest, DurationsShowMinutesHoursOrDays) {
    loadTexts();
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds and days from 86400; the sign is dropped. 90061 is 86400 +
    // 3600 + 60 + 1, hence one day and 01:01:01. INT_MIN has the magnitude 2147483648, which is
    // 24855 days and 11648 seconds, or 03:14:08. The magnitude of INT64_MIN fits in an unsigned
    // 64-bit value but not in a signed one.
    const Case cases[] = {
        {0, "00:00"},
        {59, "00:59"},
        {-59, "00:59"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {86399, "23:59:59"},
        {90061, "1d 01:01:01"},
        {-90061, "1d 01:01:01"},
        {INT_MIN, "24855d 03:14:08"},
        {INT64_MIN, "106751991167300d 15:30:08"},
    };
    for (const Case& c : cases) EXPECT_EQ(getTimeDiffDeviationString(c.seconds), c.text) << c.seconds;
}

TEST(DisplayTextTest, CountdownsToAStampRoundUpToWholeSeconds) {
    loadTexts();
    const int64_t now = 1700000000000;
    // With the clock standing still, the differences in the table are exact to the millisecond.
    engine::Clock::useManualClock(now);
    GameUser::getInstance()->setTimeDiff(-4000);  // the server's clock is 4 s behind
    // Stamps are measured against the server's time, so the cases are built from it; built from
    // the local time they would be 4 s off.
    const int64_t server = now - 4000;
    struct Case {
        int64_t stamp;
        bool clamp;
        const char* text;
    };
    // With the clamp, a stamp that has passed or is due now gives the fixed "00:00:00". Without it
    // the distance is formatted as a plain duration, so zero is "00:00". Milliseconds are rounded
    // up: 1500 left is 2 seconds, and 90061000 is 90061 seconds.
    const Case cases[] = {
        {server - 1000, true, "00:00:00"},  // passed
        {server, true, "00:00:00"},         // now
        {server - 1000, false, "00:01"},    // the time since
        {server, false, "00:00"},
        {server + 1, true, "00:01"},        // a millisecond left is a second
        {server + 1500, true, "00:02"},
        {server + 60000, true, "01:00"},
        {server + 3600000, false, "01:00:00"},
        {server + 90061000, true, "1d 01:01:01"},
        {INT64_MIN, true, "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getTimestampDeviationString(c.stamp, c.clamp), c.text) << c.stamp - server << " " << c.clamp;
    }
    // Just the presence of a day count is checked at the two ends. INT64_MIN less the server's
    // time does not fit in 64 bits, so this case covers the overflow of the subtraction.
    EXPECT_NE(getTimestampDeviationString(INT64_MAX, true).find("d "), std::string::npos);
    EXPECT_NE(getTimestampDeviationString(INT64_MIN, false).find("d "), std::string::npos);
}

TEST(DisplayTextTest, DatesAreLocalCalendarTimes) {
    // The dates are written in local time; without a fixed zone the expected strings would change
    // with the machine.
    ScopedEnv utc("TZ", "UTC");
    // These stamps are in seconds, unlike the milliseconds of the countdowns. Month and day are
    // not padded, hours and minutes are. The minutes form drops the 2 seconds without rounding.
    EXPECT_EQ(getTimeDateString_minutes(1709802302), "2024.3.7 09:05");
    EXPECT_EQ(getTimeDateString_seconds(1709802302), "2024.3.7 09:05:02");
    EXPECT_EQ(getTimeDateString_seconds(1735689599), "2024.12.31 23:59:59");

    LogCapture log;
    // 1 is the lowest stamp accepted without a log line, so the error count has to be 0 here and
    // then grow by one for each lower stamp.
    EXPECT_EQ(getTimeDateString_minutes(1), "1970.1.1 00:00");
    EXPECT_EQ(log.errorCount(), 0u);
    // A stamp below 1 is a caller's fault: logged, still written.
    // The line names the function the caller called.
    EXPECT_EQ(getTimeDateString_seconds(0), "1970.1.1 00:00:00");
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.contains("function:getTimeDateString_seconds line:"));
    // 60 seconds before the epoch falls on the last day of 1969, so negative stamps are still
    // counted backwards correctly.
    EXPECT_EQ(getTimeDateString_minutes(-60), "1969.12.31 23:59");
    EXPECT_EQ(log.errorCount(), 2u);
    EXPECT_TRUE(log.contains("function:getTimeDateString_minutes line:"));
    EXPECT_FALSE(log.contains("function:dateText"));
    // Far beyond any calendar: no text, no crash.
    EXPECT_EQ(getTimeDateString_minutes(INT64_MAX), "");
}

TEST(DisplayTextTest, OnlyAsciiDigitsRemain) {
    struct Case {
        const char* text;
        const char* digits;
    };
    // The result stays text, so leading zeros survive. Bytes above 0x7f are dropped like letters,
    // which leaves just the 7 in the last case.
    const Case cases[] = {
        {"a1b2-3", "123"}, {"", ""}, {"no digits", ""}, {"0099", "0099"}, {"\xd9\xa1\xd9\xa2 7", "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(filterStringRemainNumbers(c.text), c.digits) << c.text;
}

TEST(DisplayTextTest, PlaceholdersAreFilledByIndexWithArgumentsAsTheyAre) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* filled;
    };
    // Arguments are filled in rising index, each into the first match in the text as it then
    // stands. For "{0}/{1}" with "{1}" and "w", the first step gives "{1}/{1}" and the second
    // fills the left one: "w/{1}". Reversing the order or replacing all matches would change these
    // results.
    const Case cases[] = {
        {"{0} and {0}", {"a"}, "a and {0}"},             // the first occurrence only
        {"{1} before {0}", {"a", "b"}, "b before a"},   // by index, not by position
        {"{0}/{1}", {"{1}", "w"}, "w/{1}"},              // an argument's own placeholder is found first
        {"{0}/{1}", {"a|b", "c"}, "a|b/c"},              // "|" is no separator
        {"{0}/{1}", {"{", "}"}, "{/}"},
        {"[{0}]", {""}, "[]"},                           // an empty argument still fills
        {"no places", {"a", "b"}, "no places"},
        {"{2}{3}", {"a", "b"}, "{2}{3}"},                // beyond the arguments: kept
        {"{0}", {}, "{0}"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill_placeholders(c.text, c.args), c.filled) << c.text;
}

TEST(DisplayTextTest, LanguageTextsTakeListsOfStringsOrValues) {
    loadTexts();
    // Without arguments the text comes back with its placeholders in place.
    EXPECT_EQ(game::ui::getText("T_two"), "{0}/{1}");
    EXPECT_EQ(game::ui::getText("T_two", std::vector<std::string>{"Ann|Bo", "x"}), "Ann|Bo/x");
    // The number is inserted as bare digits, so 1234 gets no thousand separator here.
    EXPECT_EQ(game::ui::getText("T_two", engine::ValueVector{engine::Value(1234), engine::Value("T_one")}),
              "1234/T_one");  // a value is never looked up as a key
    // A key without a text is filled like a text.
    EXPECT_EQ(game::ui::getText("missing {0}", std::vector<std::string>{"here"}), "missing here");
}
