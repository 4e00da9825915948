#include "Plugin/Security/AESUtil.h"

#include <cstdlib>

#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include "Plugin/Security/Base64Util.h"
#include "base/Log.h"

namespace {

constexpr std::size_t kKeyLength = 16;

// The key is never kept as one stored value: its bytes sit at fixed places of
// this table and are gathered when the key is built.
constexpr char keyTable[] =
    "I9PxMY3nXo~Rzxl%|b%BQv4rpr0OtJD|VOZitY?:H#i7+RbLA(D;];zkz5ABl#ru=/aQ@PfN"
    "{,rPQ#.@)RXCSI3w.c:G1/hvez0|ct5)x4ixcLHrD:B9iIR+#4Y>:}@D!%lNNr,9=J$*I69j"
    "%aXgANTKBzRF02%p+eN,_SNF~<Q#C-O<<wSPSoW.?.?Vq1YApYC?w#r[lrO997CsVw?DLLO<"
    "5<$w#}DP4Aon|4)Wc7*z<F}g}$5R|:[kN|fy!zeI3dfIpGyO])e5|m3qkf3SuIBSG{2iSZ8G"
    "[k;uE1GG3K_YBi&fdKe5j-$+jUda+(#nbWCbJBHjN5{~]~GJ<rz6Z?=:7X/Ektig!~]|E";

static_assert(sizeof keyTable == 357 + 1, "the key table holds 357 characters");

constexpr std::size_t keyPositions[kKeyLength] = {5, 165, 132, 153, 30, 294, 89, 207,
                                                  137, 86, 108, 310, 156, 87, 302, 151};

using Key = std::array<unsigned char, kKeyLength>;

Key buildKey() {
    Key key{};
    for (std::size_t j = 0; j < kKeyLength; ++j) {
        key[j] = static_cast<unsigned char>(keyTable[keyPositions[j]]);
    }
    // A deployment with its own key names it in the setting; the value is
    // never written to the log.
    const char* setting = std::getenv("KC_AES_KEY");
    if (setting != nullptr && *setting != '\0') {
        std::array<unsigned char, kKeyLength> fromSetting{};
        if (aes_parse_key_setting(setting, fromSetting)) {
            key = fromSetting;
        } else {
            engine::Log::error("AES key setting KC_AES_KEY ignored: not 32 hexadecimal digits");
        }
    }
    return key;
}

// Built once for the process before its first use, so no call can see a key
// half built.
const Key& processKey() {
    static const Key key = buildKey();
    return key;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool aes_parse_key_setting(const std::string& text, std::array<unsigned char, 16>& out) {
    if (text.size() != 2 * kKeyLength) return false;
    std::array<unsigned char, kKeyLength> parsed{};
    for (std::size_t j = 0; j < kKeyLength; ++j) {
        int high = hexDigit(text[2 * j]);
        int low = hexDigit(text[2 * j + 1]);
        if (high < 0 || low < 0) return false;
        parsed[j] = static_cast<unsigned char>(high * 16 + low);
    }
    out = parsed;
    return true;
}

void initKV() { processKey(); }

std::string aes_encrypt(std::string plain) {
    CryptoPP::ECB_Mode<CryptoPP::AES>::Encryption cipher(processKey().data(), kKeyLength);
    std::string cipherText;
    CryptoPP::StringSource source(reinterpret_cast<const CryptoPP::byte*>(plain.data()), plain.size(), true,
                                  new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(cipherText)));
    return base64_encode(reinterpret_cast<const unsigned char*>(cipherText.data()),
                         static_cast<uint32_t>(cipherText.size()));
}

std::string aes_decrypt(std::string text) {
    // Decoded and deciphered in the text's own bytes: no copy of the file.
    base64_decode_in_place(text);
    initKV();
    const std::size_t size = text.size();
    if (size == 0 || size % CryptoPP::AES::BLOCKSIZE != 0) {
        throw CryptoPP::InvalidCiphertext("StreamTransformationFilter: ciphertext length is not a multiple of block size");
    }
    CryptoPP::ECB_Mode<CryptoPP::AES>::Decryption cipher(processKey().data(), kKeyLength);
    auto* bytes = reinterpret_cast<CryptoPP::byte*>(&text[0]);
    cipher.ProcessData(bytes, bytes, size);
    // PKCS #7: the last byte counts the padding bytes, each of that value.
    const unsigned padding = bytes[size - 1];
    bool valid = padding >= 1 && padding <= CryptoPP::AES::BLOCKSIZE;
    for (std::size_t i = size - (valid ? padding : 0); valid && i < size; ++i) valid = bytes[i] == padding;
    if (!valid) throw CryptoPP::InvalidCiphertext("StreamTransformationFilter: invalid PKCS #7 block padding found");
    text.resize(size - padding);
    return text;
}
