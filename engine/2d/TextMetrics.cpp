#include "2d/TextMetrics.h"

#include <algorithm>
#include <cmath>

#include "ui/CodePoints.h"

namespace engine {
namespace {

// Slack for widths that are whole multiples of the advance in float.
constexpr float kFitSlack = 1e-3f;

// Byte offsets of each code point's start, then the end.
std::vector<std::size_t> codePointStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    starts.reserve(text.size() + 1);
    for (std::size_t at = 0; at < text.size(); at += codepoints::sequenceLength(text, at)) starts.push_back(at);
    starts.push_back(text.size());
    return starts;
}

float nonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

// How many code points of the advance fit the width; none limit when the
// advance is 0.
std::size_t fittingCount(float width, float advance, std::size_t upTo) {
    if (advance <= 0) return upTo;
    if (width <= 0) return 0;
    double count = std::floor(static_cast<double>(width) / advance + kFitSlack);
    return count >= static_cast<double>(upTo) ? upTo : static_cast<std::size_t>(count);
}

// Breaks one paragraph (no "\n") into lines within the width.
void breakParagraph(const std::string& paragraph, const TextStyle& style, std::vector<std::string>& lines) {
    const std::vector<std::size_t> starts = codePointStarts(paragraph);
    const std::size_t n = starts.size() - 1;
    const float width = nonNegative(style.areaWidth);
    const float advance = TextMetrics::advance(nonNegative(style.fontSize));
    auto piece = [&](std::size_t from, std::size_t to) {
        return paragraph.substr(starts[from], starts[to] - starts[from]);
    };
    if (width <= 0 || n == 0) {
        lines.push_back(paragraph);
        return;
    }
    auto isSpace = [&](std::size_t i) { return paragraph[starts[i]] == ' '; };
    std::size_t start = 0;
    while (start < n) {
        const std::size_t left = n - start;
        const std::size_t fit = std::max<std::size_t>(1, fittingCount(width, advance, left));
        if (fit >= left) {
            lines.push_back(piece(start, n));
            return;
        }
        // [start, over) fits; the code point at `over` would overflow. The
        // break is at the last run of spaces that begins within the line, and
        // the run is skipped whole.
        const std::size_t over = start + fit;
        std::size_t run = over + 1;
        for (std::size_t i = over + 1; i-- > start;) {
            if (isSpace(i)) {
                run = i;
                break;
            }
        }
        if (run <= over) {
            std::size_t runStart = run;
            while (runStart > start && isSpace(runStart - 1)) --runStart;
            std::size_t runEnd = run;
            while (runEnd < n && isSpace(runEnd)) ++runEnd;
            if (runStart > start) {
                lines.push_back(piece(start, runStart));
                start = runEnd;
                continue;
            }
            // Spaces that open the paragraph. A plain label drops them at the
            // break, as the word after them fits a line of its own; where words
            // may break, they are kept unless they fill the line alone.
            // A paragraph of spaces alone stays a line, cut to the width, as
            // an empty paragraph does.
            if (start == 0 && runEnd >= n) {
                lines.push_back(piece(start, over));
                return;
            }
            if (!style.lineBreakWithoutSpaces || runEnd >= over) {
                start = runEnd;
                continue;
            }
        }
        // A word wider than the area, or a text without spaces: cut inside it.
        lines.push_back(piece(start, over));
        start = over;
    }
}

}  // namespace

std::size_t TextMetrics::codePointCount(const std::string& text) { return codepoints::count(text); }

float TextMetrics::lineWidth(const std::string& line, float fontSize) {
    return static_cast<float>(codePointCount(line)) * advance(nonNegative(fontSize));
}

std::vector<std::string> TextMetrics::breakLines(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t newline = text.find('\n', from);
        breakParagraph(text.substr(from, newline == std::string::npos ? std::string::npos : newline - from), style,
                       lines);
        if (newline == std::string::npos) break;
        from = newline + 1;
    }
    return lines;
}

Size TextMetrics::renderedSize(const std::string& text, const TextStyle& style) {
    const float size = nonNegative(style.fontSize);
    const std::vector<std::string> lines = breakLines(text, style);
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, lineWidth(line, size));
    return Size(widest, static_cast<float>(lines.size()) * lineHeight(size));
}

Size TextMetrics::contentSize(const std::string& text, const TextStyle& style) {
    Size size = renderedSize(text, style);
    if (nonNegative(style.areaWidth) > 0) size.width = style.areaWidth;
    if (nonNegative(style.areaHeight) > 0) size.height = style.areaHeight;
    return size;
}

TextRenderInfo TextMetrics::textRenderInfo(const std::string& text, const TextStyle& style) {
    const Size size = renderedSize(text, style);
    TextRenderInfo info;
    info.width = size.width;
    info.height = size.height;
    return info;
}

MultiTextRenderInfo TextMetrics::multiTextRenderInfo(const std::vector<std::string>& texts, const TextStyle& style) {
    MultiTextRenderInfo result;
    result.infos.reserve(texts.size());
    for (const std::string& text : texts) result.infos.push_back(textRenderInfo(text, style));
    return result;
}

std::string TextMetrics::firstLineWithEllipsis(const std::string& text, const TextStyle& style,
                                               float /*lineHeightBound*/, const std::string& ellipsis,
                                               float ellipsisFontSize) {
    const std::size_t newline = text.find('\n');
    const std::string first = text.substr(0, newline);
    const bool more = newline != std::string::npos && newline + 1 < text.size();
    const float width = nonNegative(style.areaWidth);
    const float size = nonNegative(style.fontSize);
    if (width <= 0) return more ? first + ellipsis : first;
    if (!more && lineWidth(first, size) <= width + kFitSlack) return first;

    // The ellipsis' size is passed on as a whole number.
    float ellipsisSize = std::isfinite(ellipsisFontSize) ? std::trunc(ellipsisFontSize) : 0.0f;
    if (ellipsisSize <= 0) ellipsisSize = size;
    const float room = width - lineWidth(ellipsis, ellipsisSize);
    const std::vector<std::size_t> starts = codePointStarts(first);
    const std::size_t keep = room < 0 ? 0 : fittingCount(room, advance(size), starts.size() - 1);
    return first.substr(0, starts[keep]) + ellipsis;
}

}  // namespace engine
