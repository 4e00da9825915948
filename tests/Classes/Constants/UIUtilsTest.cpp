/*
 * Checks that whole numbers are written with a comma before each group of three digits.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Constants/UIUtils.h"

TEST(UIUtilsTest, ThousandSeparatorsGroupDigitsFromTheRight) {
    struct Case {
        int value;
        const char* text;
    };
    // INT_MIN has no positive counterpart in an int, so dropping its sign by plain negation would
    // overflow.
    const Case cases[] = {
        {0, "0"},           {7, "7"},           {12, "12"},         {123, "123"},
        {1234, "1,234"},    {12345, "12,345"},  {123456, "123,456"}, {1234567, "1,234,567"},
        {12345678, "12,345,678"}, {-12345, "-12,345"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(toThousandSeparatorString(c.value), c.text) << c.value;
}
