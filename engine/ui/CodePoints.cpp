/*
 * Decodes UTF-8 one sequence at a time, and builds counting, cutting, checking and repairing on
 * that single step. Each walk advances by the length decode reports, which is at least 1 even for
 * bad bytes, so the loops end and agree on where each part starts. append is the reverse
 * direction, and repaired uses it to write replacements.
 */
#include "ui/CodePoints.h"

namespace engine {
namespace codepoints {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

Decoded decode(std::string_view text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    Decoded out;
    if (lead < 0x80) return Decoded{lead, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    // The second byte's range narrows where the lead allows overlong forms,
    // surrogates or values above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // A lone continuation byte or an impossible lead leaves the defaults: invalid, one byte
        // long.
        return out;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return out;
        const unsigned char c = static_cast<unsigned char>(text[at + i]);
        // The offending byte is not consumed, so it is read afresh as the next lead: E2 41 gives
        // one invalid byte and then "A".
        if (i == 1 ? (c < low || c > high) : !isContinuation(c)) return out;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (c & 0x3F);
        // Records the bytes accepted so far, so a text cut after E2 82 reports one invalid part of
        // length 2.
        out.length = i + 1;
    }
    return Decoded{value, length, true};
}

std::size_t sequenceLength(std::string_view text, std::size_t at) { return decode(text, at).length; }

std::size_t count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text, at)) ++n;
    return n;
}

std::string prefix(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) at += sequenceLength(text, at);
    return text.substr(0, at);
}

std::string dropLast(const std::string& text) {
    // Ends as the start of the final code point; it stays 0 for an empty text or a single code
    // point, and both give "".
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text, at)) last = at;
    return text.substr(0, last);
}

void append(std::string& out, char32_t c) {
    // Replaced before the width is chosen, so a bad value is written as the three bytes EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decode(text, at);
        if (!d.valid) return false;
        at += d.length;
    }
    return true;
}

std::string repaired(std::string_view text) {
    std::string out;
    // One stray byte grows from 1 byte to 3, so the 2 spare bytes cover a single such repair; more
    // simply let the string grow.
    out.reserve(text.size() + 2);
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decode(text, at);
        if (d.valid) {
            out.append(text.substr(at, d.length));
        } else {
            append(out, kReplacement);
        }
        at += d.length;
    }
    return out;
}

}  // namespace codepoints
}  // namespace engine
