// Arbitrary bytes as an enciphered data file's text: Base64 decoding, AES
// decryption under the process key, and both back again. Damaged cipher text
// is refused with an exception by design; anything else must hold exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "Plugin/Security/AESUtil.h"
#include "Plugin/Security/Base64Util.h"
#include "base/Log.h"

namespace {

constexpr std::size_t kBlock = 16;

bool inAlphabet(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    initKV();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Decoding reads the alphabet up to the first other character: whole
    // groups give 3 bytes, a last group of k > 1 characters k - 1.
    const std::string bytes = base64_decode(text);
    std::size_t n = 0;
    while (n < text.size() && inAlphabet(static_cast<unsigned char>(text[n]))) ++n;
    check(bytes.size() == n / 4 * 3 + (n % 4 >= 2 ? n % 4 - 1 : 0));

    // Any bytes survive the way there and back, through Base64 and the cipher.
    const auto* raw = reinterpret_cast<const unsigned char*>(data);
    const std::string encoded = base64_encode(raw, static_cast<uint32_t>(size));
    check(encoded.size() == (size + 2) / 3 * 4);
    check(base64_decode(encoded) == text);
    const std::string sealed = aes_encrypt(text);
    try {
        check(aes_decrypt(sealed) == text);
    } catch (const std::exception&) {
        std::abort();
    }

    // The input as cipher text: refused, or plain text that enciphers back
    // to exactly the same blocks.
    std::string plain;
    try {
        plain = aes_decrypt(text);
    } catch (const std::exception&) {
        return 0;
    }
    check(!bytes.empty() && bytes.size() % kBlock == 0);
    check(plain.size() < bytes.size() && plain.size() + kBlock >= bytes.size());
    check(base64_decode(aes_encrypt(plain)) == bytes);
    return 0;
}
