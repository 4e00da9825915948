#include "Plugin/Security/Base64Util.h"

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Index in the alphabet of every byte, or -1 for one outside it.
struct DecodeTable {
    signed char index[256];
    constexpr DecodeTable() : index() {
        for (int c = 0; c < 256; ++c) index[c] = -1;
        for (int i = 0; i < 64; ++i) index[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    }
};
constexpr DecodeTable decodeTable;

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
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // "=" and any other character outside the alphabet end the input.
    std::size_t length = 0;
    while (length < text.size() && decodeTable.index[in[length]] >= 0) ++length;
    const std::size_t groups = length / 4;
    const std::size_t rest = length % 4;
    // A last group of k characters gives k - 1 bytes; the missing ones count as 0.
    std::string out(groups * 3 + (rest >= 2 ? rest - 1 : 0), '\0');
    char* o = &out[0];
    auto at = [&](std::size_t j) { return static_cast<uint32_t>(decodeTable.index[in[j]]); };
    std::size_t i = 0;
    for (std::size_t g = 0; g < groups; ++g, i += 4, o += 3) {
        const uint32_t group = (at(i) << 18) | (at(i + 1) << 12) | (at(i + 2) << 6) | at(i + 3);
        o[0] = static_cast<char>(group >> 16);
        o[1] = static_cast<char>((group >> 8) & 0xFF);
        o[2] = static_cast<char>(group & 0xFF);
    }
    if (rest >= 2) {
        uint32_t group = (at(i) << 18) | (at(i + 1) << 12);
        if (rest == 3) group |= at(i + 2) << 6;
        o[0] = static_cast<char>(group >> 16);
        if (rest == 3) o[1] = static_cast<char>((group >> 8) & 0xFF);
    }
    return out;
}
