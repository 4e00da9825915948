#pragma once
// AES-128-ECB with PKCS #7 padding under the process key, carried as Base64
// text: the form of the enciphered ".yy" data files and of the account-recovery
// parameters. Callable from any thread.
//
// The key comes from the setting KC_AES_KEY (environment, 32 hexadecimal
// digits) when it holds a valid value, else the key the data files were made
// with. It is never logged.

#include <array>
#include <string>

// Base64 text of the cipher text of the plain bytes. Never fails.
std::string aes_encrypt(std::string plain);
// The plain bytes of a Base64 cipher text. Throws the cipher library's
// exception (a std::exception) when the decoded text is not whole blocks or
// its padding is not valid, as with a damaged file or another key.
std::string aes_decrypt(std::string text);
// Builds the process key once; later calls do nothing. Safe from any thread.
void initKV();

// Parses a key setting of exactly 32 hexadecimal digits (either case) into
// 16 bytes; false, leaving key unchanged, for any other text.
bool aes_parse_key_setting(const std::string& text, std::array<unsigned char, 16>& key);
