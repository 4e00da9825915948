#include "Plugin/Security/Base64Util.h"

namespace {

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Index in the alphabet, or -1 for a character outside it.
int indexOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, uint32_t length) {
    std::string out;
    if (bytes == nullptr || length == 0) return out;
    out.reserve((static_cast<std::size_t>(length) + 2) / 3 * 4);
    uint32_t i = 0;
    for (; i + 3 <= length; i += 3) {
        uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += alphabet[(group >> 6) & 63];
        out += alphabet[group & 63];
    }
    uint32_t rest = length - i;
    if (rest > 0) {
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += rest == 2 ? alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string base64_decode(const std::string& text) {
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    int quad[4];
    int count = 0;
    for (unsigned char c : text) {
        int index = indexOf(c);
        // "=" and any other character outside the alphabet end the input.
        if (index < 0) break;
        quad[count++] = index;
        if (count == 4) {
            out += static_cast<char>((quad[0] * 4 + quad[1] / 16) & 0xFF);
            out += static_cast<char>(((quad[1] % 16) * 16 + quad[2] / 4) & 0xFF);
            out += static_cast<char>(((quad[2] % 4) * 64 + quad[3]) & 0xFF);
            count = 0;
        }
    }
    // A last group of k characters gives k - 1 bytes; the missing ones count as 0.
    if (count >= 2) {
        for (int k = count; k < 4; ++k) quad[k] = 0;
        out += static_cast<char>((quad[0] * 4 + quad[1] / 16) & 0xFF);
        if (count == 3) out += static_cast<char>(((quad[1] % 16) * 16 + quad[2] / 4) & 0xFF);
    }
    return out;
}
