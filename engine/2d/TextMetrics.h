#pragma once
// Fixed text metrics of the headless engine, the same on every machine: every
// code point advances half the font size, a line is the font size plus 6 high.
//
// Lines break at "\n", and greedily within the area width (0: no limit): at the
// last run of spaces that begins within the line (the whole run is dropped,
// so no line starts or ends with spaces it broke at; a paragraph of spaces
// alone is one line of them, cut to the width), and inside a word only when the word alone (a text without spaces,
// too) is wider than the area. Spaces that open a paragraph are dropped where
// they would push a word that fits onto a line of its own; with line breaking
// without spaces, which may cut words, they are kept and the word is cut,
// unless they fill the line alone. A line always takes at least one code
// point, so a width narrower than one advance still ends.
//
// Lengths count UTF-8 code points, never bytes, read strictly: each invalid
// part counts as one code point (see ui/CodePoints.h).
//
// Pure functions: any thread.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {

// What a measure needs of a text: the font size and the text area.
struct TextStyle {
    float fontSize = 20.0f;
    // 0: no width limit (one line per "\n").
    float areaWidth = 0.0f;
    // 0: the height of the lines.
    float areaHeight = 0.0f;
    bool lineBreakWithoutSpaces = false;
};

// One measured string: its drawn width and the height of all its lines. The
// third value is not used by the headless metrics and is always 0.
struct TextRenderInfo {
    float width = 0.0f;
    float height = 0.0f;
    float extra = 0.0f;

    bool operator==(const TextRenderInfo& other) const {
        return width == other.width && height == other.height && extra == other.extra;
    }
};

// A batch measure: one entry per string, in the order given.
struct MultiTextRenderInfo {
    std::vector<TextRenderInfo> infos;
};

class TextMetrics {
public:
    static float advance(float fontSize) { return fontSize / 2.0f; }
    static float lineHeight(float fontSize) { return fontSize + 6.0f; }

    static std::size_t codePointCount(const std::string& text);
    // The width of one line: its code points times the advance.
    static float lineWidth(const std::string& line, float fontSize);

    // The lines the text is drawn in. An empty text has no line; "a\n" has two.
    static std::vector<std::string> breakLines(const std::string& text, const TextStyle& style);

    // The drawn size: (widest line, lines x line height), whatever the area.
    static Size renderedSize(const std::string& text, const TextStyle& style);
    // The label's content size: the drawn size, with each area dimension above 0
    // in place of the measured one; so an area (w, 0) gives (w, lines x height).
    static Size contentSize(const std::string& text, const TextStyle& style);

    static TextRenderInfo textRenderInfo(const std::string& text, const TextStyle& style);
    static MultiTextRenderInfo multiTextRenderInfo(const std::vector<std::string>& texts, const TextStyle& style);

    // The text's first line as it fits the area width: the text itself when it
    // is one line that fits (or there is no width limit and no "\n"); otherwise
    // the longest run of its first line's code points that, followed by the
    // ellipsis, fits the width, then the ellipsis. The ellipsis is measured at
    // its own font size (taken as a whole number; not above 0: the text's). The
    // line height bound is kept for the caller's form: the fixed metrics always
    // give exactly one line.
    static std::string firstLineWithEllipsis(const std::string& text, const TextStyle& style,
                                             float lineHeightBound, const std::string& ellipsis,
                                             float ellipsisFontSize);
};

}  // namespace engine
