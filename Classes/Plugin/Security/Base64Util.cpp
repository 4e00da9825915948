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

// The four characters of a group at once: each table holds the index already
// shifted to its place, or a mark bit above the 24 bits for a non-alphabet byte.
struct GroupTables {
    uint32_t at[4][256];
    constexpr GroupTables() : at() {
        for (int c = 0; c < 256; ++c) {
            const int index = decodeTable.index[c];
            for (int k = 0; k < 4; ++k) {
                at[k][c] = index < 0 ? 0x80000000u : static_cast<uint32_t>(index) << (18 - 6 * k);
            }
        }
    }
};
constexpr GroupTables groupTables;

void base64_decode_in_place(std::string& text) {
    if (text.empty()) return;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* o = reinterpret_cast<unsigned char*>(&text[0]);
    const std::size_t size = text.size();
    std::size_t i = 0;
    // Whole groups of the alphabet; the first group with another character
    // ("=" or anything else) ends this and is read by the tail below.
    for (; i + 4 <= size; i += 4) {
        const uint32_t group = groupTables.at[0][in[i]] | groupTables.at[1][in[i + 1]] |
                               groupTables.at[2][in[i + 2]] | groupTables.at[3][in[i + 3]];
        if (group & 0x80000000u) break;
        o[0] = static_cast<unsigned char>(group >> 16);
        o[1] = static_cast<unsigned char>(group >> 8);
        o[2] = static_cast<unsigned char>(group);
        o += 3;
    }
    // A last group of k characters gives k - 1 bytes; the missing ones count as 0.
    std::size_t rest = 0;
    while (rest < 4 && i + rest < size && decodeTable.index[in[i + rest]] >= 0) ++rest;
    if (rest >= 2) {
        auto at = [&](std::size_t j) { return static_cast<uint32_t>(decodeTable.index[in[j]]); };
        uint32_t group = (at(i) << 18) | (at(i + 1) << 12);
        if (rest == 3) group |= at(i + 2) << 6;
        o[0] = static_cast<unsigned char>(group >> 16);
        if (rest == 3) o[1] = static_cast<unsigned char>((group >> 8) & 0xFF);
        o += rest - 1;
    }
    text.resize(static_cast<std::size_t>(o - reinterpret_cast<unsigned char*>(&text[0])));
}

std::string base64_decode(const std::string& text) {
    std::string out = text;
    base64_decode_in_place(out);
    return out;
}
