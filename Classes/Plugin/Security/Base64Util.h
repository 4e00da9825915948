#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks.
// Any thread: functions of their arguments only.

#include <cstdint>
#include <string>

std::string base64_encode(const unsigned char* bytes, uint32_t length);
// Decodes up to the first "=" or other non-Base64 character; never fails.
std::string base64_decode(const std::string& text);
// The same, written over the text itself (the bytes never outrun the
// characters read); the text is cut to the decoded bytes.
void base64_decode_in_place(std::string& text);
