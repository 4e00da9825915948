#pragma once
// MD5 digests as 32 lower-case hexadecimal characters: the form in which the
// server expects password digests and login signatures, and the form of the
// data file list's entries.
// Any thread: functions of their arguments only.

#include <cstddef>
#include <string>

std::string md5_hex(const void* data, std::size_t size);
std::string md5_hex(const std::string& text);
