#include "Plugin/Security/MD5Util.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>

std::string md5_hex(const void* data, std::size_t size) {
    CryptoPP::Weak::MD5 hash;
    CryptoPP::byte digest[CryptoPP::Weak::MD5::DIGESTSIZE];
    hash.CalculateDigest(digest, static_cast<const CryptoPP::byte*>(data), size);
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(sizeof(digest) * 2);
    for (CryptoPP::byte b : digest) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0f]);
    }
    return text;
}

std::string md5_hex(const std::string& text) { return md5_hex(text.data(), text.size()); }
