#pragma once
// UTF-8 read strictly by code points. A well-formed sequence is one code
// point; anything else (an overlong form, a surrogate, a value above
// U+10FFFF, a cut sequence, a lone continuation byte) reads as U+FFFD, one
// for each maximal part that begins a well-formed sequence but cannot end
// one (a byte that begins none is such a part of its own).
//
// Pure functions: any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
namespace codepoints {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    // kReplacement for an invalid part.
    char32_t codePoint = kReplacement;
    // Bytes read, at least 1.
    std::size_t length = 1;
    bool valid = false;
};

// The code point that starts at `at` (at < text.size()).
Decoded decode(std::string_view text, std::size_t at);
// Bytes of the code point that starts at `at` (at < text.size()).
std::size_t sequenceLength(std::string_view text, std::size_t at);
// Code points in the text.
std::size_t count(std::string_view text);
// The first `count` code points.
std::string prefix(const std::string& text, std::size_t count);
// The text without its last code point ("" stays "").
std::string dropLast(const std::string& text);

// The code point's UTF-8 bytes appended (a surrogate or a value above
// U+10FFFF as U+FFFD).
void append(std::string& out, char32_t codePoint);
// Whether the text is well-formed UTF-8.
bool isValid(std::string_view text);
// The text with each invalid part as U+FFFD; well-formed text is unchanged.
std::string repaired(std::string_view text);

}  // namespace codepoints
}  // namespace engine
