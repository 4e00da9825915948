#include <gtest/gtest.h>

#include <string>

#include "Plugin/Security/Base64Util.h"

namespace {

std::string encode(const std::string& bytes) {
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

TEST(Base64UtilTest, EncodesTheStandardVectorsWithEveryTail) {
    // Groups of three, then tails of 0, 1 and 2 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
        {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"}, {"?>", "Pz4="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode(c.first), c.second) << c.second;
        EXPECT_EQ(base64_decode(c.second), c.first) << c.second;
    }
    EXPECT_EQ(base64_encode(nullptr, 5), "");
}

TEST(Base64UtilTest, EveryByteValueRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (std::size_t cut = 0; cut < 4; ++cut) {
        std::string bytes = all.substr(cut);
        std::string text = encode(bytes);
        EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(base64_decode(text), bytes);
    }
}

TEST(Base64UtilTest, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v\nYmFy", "foo"},     // a line break ends the input
        {"Zm9v=YmFy", "foo"},      // so does "=" inside the text
        {"Zm9v*YmFy", "foo"},
        {"Zm9v YmFy", "foo"},
        {"Zm9v\xc3\xa9YmFy", "foo"},
        {"Zm9vY", "foo"},          // 4k + 1 characters: the last one is lost
        {"Zm9vYg", "foob"},        // tails without padding
        {"Zm9vYmE", "fooba"},
        {"Zm9vYm*E", "foob"},      // a stop inside the last group keeps its whole characters
        {"Zh==", "f"},             // unused low bits are ignored
        {"", ""},
        {"====", ""},
        {"Z", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64_decode(c.first), c.second) << c.first;
        std::string text = c.first;
        base64_decode_in_place(text);
        EXPECT_EQ(text, c.second) << c.first;
    }
}

}  // namespace
