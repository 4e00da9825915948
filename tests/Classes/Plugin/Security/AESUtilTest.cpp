/*
 * Checks the AES helpers against fixed cipher texts and a data file, then by output length, round
 * trip, damaged input, key parsing and concurrent use. The comparisons with fixed cipher text and
 * with the data file first ask builtInKey() and are skipped when another key is set. The remaining
 * tests need no cipher text made beforehand under a particular key.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <future>
#include <string>
#include <vector>

#include "Plugin/Security/AESUtil.h"
#include "Plugin/Security/Base64Util.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "platform/FileUtils.h"

namespace {

// Cipher texts made with an independent AES tool under the key of the data
// files; they hold only when no other key is set.
bool builtInKey() {
    // An unset variable and an empty one both count as no other key.
    const char* setting = std::getenv("KC_AES_KEY");
    return setting == nullptr || *setting == '\0';
}

std::string decodedLength(const std::string& text) { return std::to_string(base64_decode(text).size()); }

TEST(AESUtilTest, MatchesAnIndependentCipher) {
    if (!builtInKey()) GTEST_SKIP() << "another key is set";
    // The last plain text is built with its length, 3, because the literal alone would end at the
    // zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "UpArIkESJ6/XfngHN1TFLQ=="},
        {"hello", "1HehxAKVrIcZtfy8iYoRSg=="},
        {"0123456789abcdef", "tvQVmoOvaHa0D7MjoAcNglKQKyJBEiev1354BzdUxS0="},
        {"{\"email\":\"a@b.c\",\"language\":\"en\"}",
         "vYPmFw7T95JyPM/zcPKyy0hYzi279yrsmv/sNzdvVLFBnFhhfpqYRWBXV6cvHKbL"},
        {std::string("a\0b", 3), "78sm1Po75i7nhETWNvPjOA=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(aes_encrypt(c.first), c.second);
        EXPECT_EQ(aes_decrypt(c.second), c.first);
    }
}

TEST(AESUtilTest, AShippedDataFileDeciphers) {
    if (!builtInKey()) GTEST_SKIP() << "another key is set";
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/files/"});
    std::string text = ThreadSafeFileUtils::getInstance()->getStringFromFile("config/sample.yy");
    // A missing file reads as empty text, and aes_decrypt throws on that, so the test stops here
    // first.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(aes_decrypt(text), "{\"id\":7,\"name\":\"gold\"}");
}

TEST(AESUtilTest, PaddingAlwaysAddsOneToSixteenBytes) {
    // Pairs a plain length n with the cipher length (n / 16 + 1) * 16: 15 gives 16, but 16 fills
    // its block and gains a whole block of padding, so 32.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {31, 32},
                                                         {32, 48}, {100, 112}};
    for (const auto& c : cases) {
        std::string text = aes_encrypt(std::string(c.first, 'x'));
        EXPECT_EQ(decodedLength(text), std::to_string(c.second)) << c.first;
        // Base64 writes four characters for each started group of three bytes: 16 bytes give 18 /
        // 3 * 4 = 24 characters.
        EXPECT_EQ(text.size(), (c.second + 2) / 3 * 4) << c.first;
    }
    std::string empty = aes_encrypt("");
    EXPECT_EQ(empty.size(), 24u);
    // 16 bytes are five groups and one byte over, which Base64 ends with "==".
    EXPECT_EQ(empty.substr(22), "==");
}

TEST(AESUtilTest, EveryByteStringRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 255u, 256u}) {
        std::string plain = all.substr(0, length);
        EXPECT_EQ(aes_decrypt(aes_encrypt(plain)), plain) << length;
    }
    // Trimming trailing zeros or stopping at a NUL would lose these bytes.
    std::string zeros(40, '\0');
    EXPECT_EQ(aes_decrypt(aes_encrypt(zeros)), zeros);
}

TEST(AESUtilTest, DamagedCipherTextThrowsAStandardException) {
    std::string good = aes_encrypt("{\"a\":1}");
    std::string flipped = base64_decode(good);
    // Seven bytes of plain text make one block, so index 15 is its last byte. Changing it
    // scrambles the deciphered block, padding included.
    flipped[15] = static_cast<char>(flipped[15] ^ 0x5a);
    std::string longer = aes_encrypt(std::string(20, 'y'));
    // Several cases fail by length: decoding stops at the line break after 8 characters, or 6
    // bytes, and 24 of the 44 characters of the longer text give 18 bytes. Neither is a multiple
    // of 16.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not Base64", "!!!! not base64"},
        {"cut at a line break", good.substr(0, 8) + "\n" + good.substr(8)},
        {"ten bytes", "AAAAAAAAAAAAAA=="},
        {"one block cut off a two-block text", longer.substr(0, 24)},
        {"last block changed", base64_encode(reinterpret_cast<const unsigned char*>(flipped.data()), 16)},
        {"plain JSON", "{\"id\":1}"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(aes_decrypt(c.second), std::exception) << c.first;
    }
}

TEST(AESUtilTest, KeySettingNeedsThirtyTwoHexDigits) {
    std::array<unsigned char, 16> key{};
    ASSERT_TRUE(aes_parse_key_setting("000102030405060708090a0B0c0D0e0F", key));
    for (int j = 0; j < 16; ++j) EXPECT_EQ(key[j], j);

    // A refused setting must leave the key as it was, not half written.
    const std::array<unsigned char, 16> before = key;
    // In order: empty, 31 digits, 33 digits, a "g", a "0x" prefix and a leading space. The last
    // three are 32 characters long, so a length check alone would accept them.
    for (const char* bad : {"", "000102030405060708090a0b0c0d0e0", "000102030405060708090a0b0c0d0e0f0",
                            "000102030405060708090a0b0c0d0e0g", "0x0102030405060708090a0b0c0d0e0f",
                            " 00102030405060708090a0b0c0d0e0f"}) {
        EXPECT_FALSE(aes_parse_key_setting(bad, key)) << bad;
        EXPECT_EQ(key, before) << bad;
    }
}

TEST(AESUtilTest, ThreadsCipherAtOnce) {
    std::vector<std::future<int>> workers;
    for (int t = 0; t < 8; ++t) {
        // Each thread calls initKV() itself, so the set-up is also run concurrently. Faults are
        // counted locally and returned, which needs no shared counter.
        workers.push_back(std::async(std::launch::async, [t] {
            initKV();
            int faults = 0;
            for (int round = 0; round < 50; ++round) {
                std::string plain = "thread " + std::to_string(t) + " round " + std::to_string(round);
                if (aes_decrypt(aes_encrypt(plain)) != plain) ++faults;
            }
            return faults;
        }));
    }
    for (auto& worker : workers) {
        ASSERT_EQ(worker.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_EQ(worker.get(), 0);
    }
}

}  // namespace
