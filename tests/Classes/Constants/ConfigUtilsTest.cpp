/*
 * Pins down the text parsers and the score functions of ConfigUtils with tables of inputs and
 * expected results. The parsers are first checked on short texts, then on long ones whose expected
 * result is built from the short result, so both ways of scanning must agree. The score functions
 * are checked at their thresholds, with equal or negative thresholds, and at the limits of
 * int64_t.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Constants/ConfigUtils.h"

TEST(ConfigUtils, PatternsAreTheDocumentedOnes) {
    EXPECT_STREQ(INT_VECTOR_PATTERN, "(\\-?\\d+)");
    // Only the first ^ negates the class; the later ones are literal, so ^ separates values too,
    // as "0.25^4" shows below.
    EXPECT_STREQ(FLOAT_VECTOR_PATTERN, "([^\\||^\\;|^\\:]+)");
    EXPECT_STREQ(STRING_VECTOR_PATTERN, "([^\\||^\\;]+)");
}

TEST(ConfigUtils, IntPatternParser) {
    struct Case {
        std::string text;
        std::vector<int> values;
    };
    // A minus counts only directly before a digit: "--7" gives -7 and the last minus of "5-" is
    // dropped. A dot ends a number, so "1.5" gives 1 and 5. A number too large for int is held at
    // INT_MAX.
    const std::vector<Case> cases = {
        {"a-3b45", {-3, 45}},
        {"1|2;3:4", {1, 2, 3, 4}},
        {"--7", {-7}},
        {"5-", {5}},
        {"1.5", {1, 5}},
        {"", {}},
        {"abc", {}},
        {"99999999999", {INT_MAX}},
    };
    for (const Case& c : cases) EXPECT_EQ(getIntVectorFromRegex(c.text), c.values) << c.text;
}

TEST(ConfigUtils, NumberPatternParsers) {
    struct Case {
        std::string text;
        std::vector<double> values;
    };
    // Neighbouring separators give no empty entries, but a run that is no number still takes its
    // place as 0.0: "x|7" gives two values.
    const std::vector<Case> cases = {
        {"1.5;2|:3", {1.5, 2.0, 3.0}},
        {"0.25^4", {0.25, 4.0}},
        {"||;;", {}},
        {"", {}},
        {"x|7", {0.0, 7.0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getDoubleVectorFromRegex(c.text), c.values) << c.text;
        const std::vector<float> floats = getFloatVectorFromRegex(c.text);
        ASSERT_EQ(floats.size(), c.values.size()) << c.text;
        for (std::size_t i = 0; i < floats.size(); ++i) EXPECT_FLOAT_EQ(floats[i], static_cast<float>(c.values[i]));
    }
}

TEST(ConfigUtils, StringPatternParserKeepsColons) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
    };
    // Spaces belong to the text, and empty pieces between separators are dropped.
    const std::vector<Case> cases = {
        {"a|b;c:d^e", {"a", "b", "c:d", "e"}},
        {"|;^", {}},
        {" x ||y", {" x ", "y"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(getStringVectorFromRegex(c.text), c.values) << c.text;
}

// Long texts take the hand scanner; it must find what the regex finds in short ones.
TEST(ConfigUtils, LongTextsParseLikeShortOnes) {
    // Ends in a separator so that copies do not run together.
    const std::string unit = "12|-3;x:4.5^a--6 |";
    // The unit has 18 characters, so the loop stops at 278 copies, 5004 characters. Only whole
    // units are added, which keeps the division below exact.
    std::string longText;
    while (longText.size() < 5000) longText += unit;
    const std::size_t repeats = longText.size() / unit.size();

    // Takes a parsed vector of whatever element type and repeats it, so the expected long result
    // comes from the short parse and not from a second handwritten list.
    auto repeated = [repeats](auto one) {
        decltype(one) all;
        for (std::size_t i = 0; i < repeats; ++i) all.insert(all.end(), one.begin(), one.end());
        return all;
    };
    EXPECT_EQ(getIntVectorFromRegex(longText), repeated(getIntVectorFromRegex(unit)));
    EXPECT_EQ(getDoubleVectorFromRegex(longText), repeated(getDoubleVectorFromRegex(unit)));
    EXPECT_EQ(getFloatVectorFromRegex(longText), repeated(getFloatVectorFromRegex(unit)));
    EXPECT_EQ(getStringVectorFromRegex(longText), repeated(getStringVectorFromRegex(unit)));
}

TEST(ConfigUtils, VeryLongRunsDoNotExhaustTheStack) {
    // A regex matcher that recurses for each character could run out of stack on a single run of
    // this length.
    const std::string digits(200000, '7');
    EXPECT_EQ(getIntVectorFromRegex(digits), (std::vector<int>{INT_MAX}));
    // The value is far beyond the range of double, so only the number of entries is checked.
    EXPECT_EQ(getDoubleVectorFromRegex("-" + digits).size(), 1u);
    const std::vector<std::string> texts = getStringVectorFromRegex(std::string(200000, 'a') + "|b");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].size(), 200000u);
    EXPECT_EQ(texts[1], "b");
}

TEST(ConfigUtils, EventPhraseByThresholds) {
    struct Case {
        int64_t score;
        int phrase;
    };
    // A threshold belongs to the phrase it opens: 99 still gives 0, 100 gives 1. Negative scores
    // share phrase 0.
    const Case cases[] = {{-5, 0}, {0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {599, 2}, {600, 3}, {INT64_MAX, 3}};
    for (const Case& c : cases) EXPECT_EQ(getEventPhrase(c.score, 100, 300, 600), c.phrase) << c.score;
}

TEST(ConfigUtils, PercentFillsOneThirdPerStage) {
    struct Case {
        int64_t score;
        float fill;
    };
    // The stages reached count a third each, plus the share of the current one: 450 is 2/3 + (450
    // - 300) / (600 - 300) / 3 = 5/6. From the last threshold on the fill stays at 1.
    const Case cases[] = {
        {0, 0.0f},        {50, 1.0f / 6.0f}, {100, 1.0f / 3.0f}, {200, 0.5f},
        {300, 2.0f / 3.0f}, {450, 5.0f / 6.0f}, {600, 1.0f},      {1000, 1.0f},
        {-50, -1.0f / 6.0f},  // below the first stage the fill goes negative
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(caculatePercent(c.score, 100, 300, 600), c.fill) << c.score;
}

TEST(ConfigUtils, PercentWithDegenerateThresholdsStaysFinite) {
    struct Case {
        int64_t score;
        int64_t t1;
        int64_t t2;
        int64_t t3;
        float fill;
    };
    // In the last case floats near 2^40 lie 131072 apart, so thresholds 2 apart would fall
    // together if narrowed before subtracting. Exact widths give 1/3 + 1/2 * 1/3 = 0.5.
    const Case cases[] = {
        {-5, 0, 100, 200, 0.0f},          // a first stage of no width is empty before it is reached
        {0, 0, 100, 200, 1.0f / 3.0f},    // and full once reached
        {-200, -100, 0, 100, 0.0f},       // a first threshold below 0 likewise
        {100, 100, 100, 400, 2.0f / 3.0f},  // equal thresholds skip the empty stage
        {250, 100, 100, 400, 5.0f / 6.0f},
        {50, 100, 100, 100, 1.0f / 6.0f},
        {100, 100, 100, 100, 1.0f},
        {-1, 0, 0, 0, 0.0f},
        {0, 0, 0, 0, 1.0f},
        // Thresholds too close for single-precision floats keep their exact width.
        {(1LL << 40) + 1, 1LL << 40, (1LL << 40) + 2, 1LL << 41, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(caculatePercent(c.score, c.t1, c.t2, c.t3), c.fill)
            << c.score << " " << c.t1 << " " << c.t2 << " " << c.t3;
    }

    // All 625 combinations run, including thresholds in falling order. INT64_MAX - INT64_MIN does
    // not fit in int64_t, so a plain integer difference would overflow here.
    const int64_t extremes[] = {INT64_MIN, -1, 0, 1, INT64_MAX};
    for (int64_t score : extremes) {
        for (int64_t t1 : extremes) {
            for (int64_t t2 : extremes) {
                for (int64_t t3 : extremes) {
                    const float fill = caculatePercent(score, t1, t2, t3);
                    EXPECT_TRUE(std::isfinite(fill)) << score << " " << t1 << " " << t2 << " " << t3;
                    // Below the first threshold the fill may be negative, so the range is required
                    // only from there on.
                    if (score >= t1) {
                        EXPECT_GE(fill, 0.0f);
                        EXPECT_LE(fill, 1.0f);
                    }
                }
            }
        }
    }
}
