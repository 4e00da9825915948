// UTF-8 read strictly: well-formed sequences are one code point each, and each
// maximal invalid part reads as U+FFFD.

#include "ui/CodePoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cp = engine::codepoints;

namespace {

std::vector<char32_t> read(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const cp::Decoded d = cp::decode(text, at);
        out.push_back(d.codePoint);
        at += d.length;
    }
    return out;
}

constexpr char32_t R = 0xFFFD;

}  // namespace

TEST(CodePointsTest, EachMaximalInvalidPartReadsAsOneReplacement) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> read;
    };
    const std::vector<Case> cases = {
        {"ascii", "az", {'a', 'z'}},
        {"smallest two-byte", "\xC2\x80", {0x80}},
        {"largest two-byte", "\xDF\xBF", {0x7FF}},
        {"smallest three-byte", "\xE0\xA0\x80", {0x800}},
        {"last before the surrogates", "\xED\x9F\xBF", {0xD7FF}},
        {"first after the surrogates", "\xEE\x80\x80", {0xE000}},
        {"a noncharacter is well-formed", "\xEF\xBF\xBF", {0xFFFF}},
        {"smallest four-byte", "\xF0\x90\x80\x80", {0x10000}},
        {"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"a lone 0xC0", "\xC0", {R}},
        {"two-byte overlong", "\xC1\xBF", {R, R}},
        {"three-byte overlong", "\xE0\x80\xAF", {R, R, R}},
        {"three-byte overlong, largest", "\xE0\x9F\xBF", {R, R, R}},
        {"four-byte overlong", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"four-byte overlong, largest", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
        {"first surrogate", "\xED\xA0\x80", {R, R, R}},
        {"last surrogate", "\xED\xBF\xBF", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"no lead above 0xF4", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"0xFE and 0xFF", "\xFE\xFF", {R, R}},
        {"lone continuation bytes", "\x80\xBF", {R, R}},
        {"three-byte cut at the end", "a\xE1\x80", {'a', R}},
        {"four-byte cut at the end", "\xF1\x80\x80", {R}},
        {"a cut sequence before a letter", "\xE1\x80" "A", {R, 'A'}},
        {"mixed", "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d", {'a', R, R, R, 'b', R, 'c', R, R, 'd'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<char32_t> got = read(c.bytes);
        EXPECT_EQ(got, c.read);
        EXPECT_EQ(cp::count(c.bytes), c.read.size());
        std::string repaired;
        for (char32_t code : c.read) cp::append(repaired, code);
        EXPECT_EQ(cp::repaired(c.bytes), repaired);
        const bool valid = std::find(c.read.begin(), c.read.end(), R) == c.read.end();
        EXPECT_EQ(cp::isValid(c.bytes), valid);
        EXPECT_EQ(valid, repaired == c.bytes);
    }
}

TEST(CodePointsTest, CuttingKeepsAnInvalidPartWhole) {
    EXPECT_EQ(cp::prefix("\xE1\x80" "ab", 1), "\xE1\x80");
    EXPECT_EQ(cp::prefix("\xE0\x80" "ab", 1), "\xE0");
    EXPECT_EQ(cp::dropLast("ab\xF1\x80\x80"), "ab");
    EXPECT_EQ(cp::dropLast(""), "");
    // What cannot be written as UTF-8 is written as U+FFFD.
    std::string out;
    cp::append(out, 0xD800);
    cp::append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}
