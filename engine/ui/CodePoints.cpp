#include "ui/CodePoints.h"

namespace engine {
namespace codepoints {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t sequenceLength(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    }
    return length;
}

std::size_t count(const std::string& text) {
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
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text, at)) last = at;
    return text.substr(0, last);
}

}  // namespace codepoints
}  // namespace engine
