#pragma once
// UTF-8 cutting by code points, with the text metrics' rule: a well-formed
// sequence is one code point, any other byte is one of its own.

#include <cstddef>
#include <string>

namespace engine {
namespace codepoints {

// Bytes of the code point that starts at `at` (at < text.size()).
std::size_t sequenceLength(const std::string& text, std::size_t at);
// Code points in the text.
std::size_t count(const std::string& text);
// The first `count` code points.
std::string prefix(const std::string& text, std::size_t count);
// The text without its last code point ("" stays "").
std::string dropLast(const std::string& text);

}  // namespace codepoints
}  // namespace engine
