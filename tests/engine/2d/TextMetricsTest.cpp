/*
 * Tests the text measuring functions against fixed metrics, so no real font is needed: each code
 * point advances by half the font size, and line height depends on the font size alone. Most tests
 * are tables that pair a text and a style with the exact lines or sizes expected. Breaking text
 * into lines comes first, and the sizes follow from the number of lines and the widest one. The
 * later tests cover code point counting, measuring several strings at once and shortening a text
 * to one line with an ellipsis.
 */
#include "2d/TextMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::MultiTextRenderInfo;
using engine::Size;
using engine::TextMetrics;
using engine::TextRenderInfo;
using engine::TextStyle;

namespace {

// A width of 0 means lines break at newlines only, and a height of 0 leaves the height to the
// text. withoutSpaces allows a break inside a word even where the word would fit on a line of its
// own.
TextStyle style(float fontSize, float areaWidth = 0, float areaHeight = 0, bool withoutSpaces = false) {
    TextStyle s;
    s.fontSize = fontSize;
    s.areaWidth = areaWidth;
    s.areaHeight = areaHeight;
    s.lineBreakWithoutSpaces = withoutSpaces;
    return s;
}

struct LayoutCase {
    const char* what;
    std::string text;
    TextStyle style;
    std::vector<std::string> lines;
    // Widest line by total line height. Spaces dropped at a break do not count: "ab cd ef gh" in a
    // width of 60 gives two lines of 50, so 50 x 52.
    Size rendered;
    // A side of the area that is not 0 replaces the rendered one, even when the text is wider: an
    // area 5 wide holding lines of 10 still gives 5.
    Size content;
};

}  // namespace

// Font size 20: an advance of 10, lines 26 high.
TEST(TextMetricsTest, LinesAndSizesFollowTheFixedMetrics) {
    // With an advance of 10, a width of 65 holds six code points, the same as 60. A line always
    // takes at least one code point, or a width of 5 would never get through the text. The literal
    // with the stray byte is split in two because b is a hex digit and would otherwise become part
    // of the escape.
    const std::vector<LayoutCase> cases = {
        {"empty text has no line", "", style(20), {}, Size(0, 0), Size(0, 0)},
        {"one line", "abc", style(20), {"abc"}, Size(30, 26), Size(30, 26)},
        {"code points, not bytes", "h\xC3\xA9llo", style(20), {"h\xC3\xA9llo"}, Size(50, 26), Size(50, 26)},
        {"three-byte code points", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", style(20),
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}, Size(30, 26), Size(30, 26)},
        {"a stray byte is one code point", "a\xFF" "b", style(20), {"a\xFF" "b"}, Size(30, 26), Size(30, 26)},
        {"the other font size", "ab", style(30), {"ab"}, Size(30, 36), Size(30, 36)},
        {"newline breaks, widest line wins", "ab\ncd e", style(20), {"ab", "cd e"}, Size(40, 52), Size(40, 52)},
        {"a trailing newline opens a line", "a\n", style(20), {"a", ""}, Size(10, 52), Size(10, 52)},
        {"no width: spaces never break", "aaaa bbbb cccc", style(20), {"aaaa bbbb cccc"}, Size(140, 26),
         Size(140, 26)},
        {"a word exactly filling the width; the space at the break is dropped", "hello world", style(20, 50),
         {"hello", "world"}, Size(50, 52), Size(50, 52)},
        {"breaks at the last space that fits", "ab cd ef gh", style(20, 60), {"ab cd", "ef gh"}, Size(50, 52),
         Size(60, 52)},
        {"a width between advances holds the whole ones", "ab cd ef gh", style(20, 65), {"ab cd", "ef gh"},
         Size(50, 52), Size(65, 52)},
        {"a word too long is cut inside", "abcdefghij", style(20, 40), {"abcd", "efgh", "ij"}, Size(40, 78),
         Size(40, 78)},
        {"a long word starts its own line first", "ab abcdefgh", style(20, 40), {"ab", "abcd", "efgh"},
         Size(40, 78), Size(40, 78)},
        {"without spaces: still at the last space that fits", "ab cdefg", style(20, 40, 0, true),
         {"ab", "cdef", "g"}, Size(40, 78), Size(40, 78)},
        {"without spaces: a word too long is cut", "abcdefghij", style(20, 40, 0, true), {"abcd", "efgh", "ij"},
         Size(40, 78), Size(40, 78)},
        {"without spaces: a text of no space is cut", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", style(20, 20, 0, true),
         {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E"}, Size(20, 52), Size(20, 52)},
        {"wrapping counts code points", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", style(20, 20),
         {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E"}, Size(20, 52), Size(20, 52)},
        {"narrower than one advance still ends", "abc", style(20, 5), {"a", "b", "c"}, Size(10, 78),
         Size(5, 78)},
        {"area (w, 0): the width is the area's", "abc", style(20, 100), {"abc"}, Size(30, 26), Size(100, 26)},
        {"area (w, h): both are the area's", "abc", style(20, 100, 80), {"abc"}, Size(30, 26), Size(100, 80)},
        {"newlines and wrapping together", "abcde fg\nhi", style(20, 50), {"abcde", "fg", "hi"}, Size(50, 78),
         Size(50, 78)},
    };
    for (const LayoutCase& c : cases) {
        // Adds the case's description to a failure message, as the loop lines are the same for
        // each row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextMetrics::breakLines(c.text, c.style), c.lines);
        EXPECT_EQ(TextMetrics::renderedSize(c.text, c.style), c.rendered);
        EXPECT_EQ(TextMetrics::contentSize(c.text, c.style), c.content);
        const TextRenderInfo info = TextMetrics::textRenderInfo(c.text, c.style);
        // The render info carries the size of the text itself, not the size widened to the area.
        EXPECT_EQ(info, (TextRenderInfo{c.rendered.width, c.rendered.height, 0}));
    }
}

// Font size 20 (an advance of 10), for a plain label and for the chat line,
// which may also break inside words.
TEST(TextMetricsTest, ARunOfSpacesAtABreakIsSkippedWholeAndAWordThatFitsIsNeverCut) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<std::string> plain;
        // The two columns differ in one row only. For "  aaaa bb" in four advances, the plain
        // label drops the opening spaces to keep aaaa whole, while the chat line fills up with "
        // aa" and carries on with "aa".
        std::vector<std::string> chat;
    };
    const std::string sun = "\xE6\x97\xA5";
    // A run of spaces at a break belongs to neither line, however long it is. A paragraph made of
    // spaces alone is different: it stays one line, cut to the four spaces that fit, so the blank
    // line between two texts is not lost.
    const std::vector<Case> cases = {
        {"two spaces at the break", "aaaa  bbbb", 40, {"aaaa", "bbbb"}, {"aaaa", "bbbb"}},
        {"two spaces after a full line", "Ready.  Steady", 60, {"Ready.", "Steady"}, {"Ready.", "Steady"}},
        {"three spaces: no line of spaces", "aaaa   bbbb", 40, {"aaaa", "bbbb"}, {"aaaa", "bbbb"}},
        {"wide code points", sun + sun + "  " + sun + sun, 20, {sun + sun, sun + sun}, {sun + sun, sun + sun}},
        {"the run starts inside the line", "aa      bb", 40, {"aa", "bb"}, {"aa", "bb"}},
        {"spaces at the end make no line", "aaaa   ", 40, {"aaaa"}, {"aaaa"}},
        {"spaces inside a line are kept", "a  b cccc", 40, {"a  b", "cccc"}, {"a  b", "cccc"}},
        {"opening spaces before a word that fits", "  aaaa bb", 40, {"aaaa", "bb"}, {"  aa", "aa", "bb"}},
        {"opening spaces that fill the line", "      aaaa", 40, {"aaaa"}, {"aaaa"}},
        {"a word too long after a run", "a  bbbbbb", 40, {"a", "bbbb", "bb"}, {"a", "bbbb", "bb"}},
        {"a line of spaces wider than the area stays a line", "aaaa\n      \nbbbb", 40,
         {"aaaa", "    ", "bbbb"}, {"aaaa", "    ", "bbbb"}},
        {"spaces alone wider than the area", "      ", 40, {"    "}, {"    "}},
        {"spaces alone that fit", "   ", 40, {"   "}, {"   "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextMetrics::breakLines(c.text, style(20, c.width)), c.plain);
        EXPECT_EQ(TextMetrics::breakLines(c.text, style(20, c.width, 0, true)), c.chat);
    }
}

TEST(TextMetricsTest, CodePointsAreCountedNotBytes) {
    EXPECT_EQ(TextMetrics::codePointCount(""), 0u);
    EXPECT_EQ(TextMetrics::codePointCount("abc"), 3u);
    EXPECT_EQ(TextMetrics::codePointCount("\xE2\x80\xA6"), 1u);           // one ellipsis character
    // The literal is split so that the a is not read as another digit of the escape before it.
    EXPECT_EQ(TextMetrics::codePointCount("\xF0\x9F\x98\x80" "a"), 2u);  // four bytes, then one
    EXPECT_EQ(TextMetrics::codePointCount("\xE6\x97"), 1u);               // a cut sequence: one invalid part
    EXPECT_EQ(TextMetrics::codePointCount("\xE0\x80\x80"), 3u);           // an overlong form: each byte alone
    // At size 18 the advance is 9, so two ellipsis characters measure 18 although they take six
    // bytes.
    EXPECT_FLOAT_EQ(TextMetrics::lineWidth("\xE2\x80\xA6\xE2\x80\xA6", 18), 18.0f);
}

TEST(TextMetricsTest, BatchMeasureGivesOneEntryPerStringInOrder) {
    const MultiTextRenderInfo batch =
        TextMetrics::multiTextRenderInfo({"ab", "", "abcdefghij", "a\nb"}, style(20, 40));
    // The empty string keeps its own zero entry, so that results can be matched to the strings by
    // index. The ten letters wrap at 40 into three lines, hence 40 x 78, while "a\nb" is two lines
    // of 10.
    const std::vector<TextRenderInfo> expected = {{20, 26, 0}, {0, 0, 0}, {40, 78, 0}, {10, 52, 0}};
    EXPECT_EQ(batch.infos, expected);
    EXPECT_TRUE(TextMetrics::multiTextRenderInfo({}, style(20)).infos.empty());
}

TEST(TextMetricsTest, FirstLineWithEllipsisCutsTheFirstLineToFit) {
    struct Case {
        const char* what;
        std::string text;
        TextStyle style;
        std::string ellipsis;
        // This size sets the ellipsis advance separately from the text's, with the fraction cut
        // off first. At 13 the three dots take 19.5 of 100, which leaves room for eight code
        // points of 10. At 13.9 they would take 20.85 and leave room for seven. A value of 0 falls
        // back to the font size of the text.
        float ellipsisSize;
        std::string expected;
    };
    // The text is cut only when something is lost, by width or by a further line with content. At
    // size 20 the dots take 30 of 100, so seven code points remain, and the cut may fall inside a
    // word as in "this te...". The ellipsis itself is never shortened, even if it is wider than
    // the area.
    const std::vector<Case> cases = {
        {"fits: unchanged", "short", style(20, 100), "...", 20, "short"},
        {"fills the width exactly: unchanged", "exactly10c", style(20, 100), "...", 20, "exactly10c"},
        {"cut so that the ellipsis fits too", "this text is far too long", style(20, 100), "...", 20,
         "this te..."},
        {"a smaller ellipsis leaves more of the text", "this text is far too long", style(20, 100), "...", 10,
         "this tex..."},
        {"the ellipsis size is taken whole (13.9 as 13)", "this text is far too long", style(20, 100), "...",
         13.9f, "this tex..."},
        {"no ellipsis size: the text's", "this text is far too long", style(20, 100), "...", 0, "this te..."},
        {"a second line counts as cut", "first\nsecond", style(20, 100), "...", 20, "first..."},
        {"a trailing newline cuts nothing", "first\n", style(20, 100), "...", 20, "first"},
        {"no width limit: cut at the newline only", "first\nsecond", style(20), "...", 20, "first..."},
        {"no width limit, one line: unchanged", "one long line of text", style(20), "...", 20,
         "one long line of text"},
        {"code points, not bytes", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD", style(20, 40),
         "\xE2\x80\xA6", 20, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE2\x80\xA6"},
        {"an ellipsis wider than the area keeps none of the text", "abcdef", style(20, 20), ".....", 20,
         "....."},
    };
    // A trailing newline gives an empty second line in breakLines, but here it does not count as
    // cut text and adds no ellipsis.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextMetrics::firstLineWithEllipsis(c.text, c.style, 24.0f, c.ellipsis, c.ellipsisSize),
                  c.expected);
    }
}
