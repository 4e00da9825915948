#pragma once
// The rule an alliance name or short name follows: trimmed in place of white
// space at both ends, then a length in bytes within the bounds and every byte
// of the pattern's characters.
// Any thread: a rule of constants; it touches only the text it is given.

#include <cstddef>
#include <regex>
#include <string>

#include "Constants/CommonUtils.h"

inline bool passesAllianceNameRule(std::string& text, std::size_t minBytes, std::size_t maxBytes,
                                   const std::regex& pattern) {
    string_trim(&text);
    return text.size() >= minBytes && text.size() <= maxBytes && std::regex_match(text, pattern);
}
