#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"

TEST(CompactNumberTextTest, EachMagnitudeAndEveryCutEdge) {
    struct Case {
        long long value;
        const char* text;
    };
    const std::vector<Case> cases = {
        // Plain up to 999 in magnitude.
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-42, "-42"},
        {-999, "-999"},
        // Thousands: a whole quotient shows ".0", a longer fraction two cut digits.
        {1000, "1.0K"},
        {1001, "1.00K"},
        {1010, "1.01K"},
        {1100, "1.1K"},
        {1234, "1.23K"},
        {1500, "1.5K"},
        {2000, "2.0K"},
        {4100, "4.1K"},
        {8190, "8.19K"},
        {8200, "8.2K"},  // exact digits, not those of a rounded quotient
        {9999, "9.99K"},
        {10000, "10.0K"},
        {12345, "12.34K"},
        {99999, "99.99K"},
        // Cut to five characters.
        {100000, "100.0K"},
        {100001, "100.0K"},
        {123456, "123.4K"},
        {999999, "999.9K"},
        // Millions.
        {1000000, "1.0M"},
        {1200000, "1.2M"},
        {1234567, "1.23M"},
        {12345678, "12.34M"},
        {123456789, "123.4M"},
        {999999999, "999.9M"},
        // Billions are not shortened.
        {1000000000, "1.0B"},
        {1000000001, "1.00B"},
        {1050000000, "1.05B"},
        {1234567890, "1.23B"},
        {12345678901234, "12345.67B"},
        {std::numeric_limits<long long>::max(), "9223372036.85B"},
        // Negative values: the magnitude's text after "-".
        {-1000, "-1.0K"},
        {-1500, "-1.5K"},
        {-8200, "-8.2K"},
        {-123456789, "-123.4M"},
        {-std::numeric_limits<long long>::max(), "-9223372036.85B"},
        // No positive magnitude: printed in full.
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(num_to_text<long long>(c.value), c.text) << c.value;
}
