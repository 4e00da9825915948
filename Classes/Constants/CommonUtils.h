#pragma once
// Shared free helpers: client version and time stamps, texts, number conversions
// and the game's number formats. Stateless, reentrant, callable from any thread.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// Version, channel and time.
std::string getCV();
int getAppChannel();
// Milliseconds since the epoch from the engine clock.
int64_t client_timestamp();
int64_t client_timestamp_seconds();
// The leading decimal number of the text; 0 when it does not start with one.
int64_t string_to_timestamp(const std::string& text);
std::string timestamp_to_string(int64_t timestamp);
// Local calendar date "year-month-day" without leading zeros.
std::string time_t_to_local_time(time_t seconds);

// Texts. A null C string counts as the empty text.
std::string string_concat(const std::string& a, const std::string& b);
std::string string_concat(const std::string& a, const char* b);
std::string string_concat(const char* a, const std::string& b);
std::string string_concat(const char* a, const char* b);
std::string string_concat(const std::string& a, int b);
std::string string_concat(const char* a, int b);
std::string string_concat(int a, const char* b);
std::string string_concat(int a, const std::string& b);
// Pieces between separators, empty ones kept; an empty separator gives the whole text.
std::vector<std::string> string_split(const std::string& text, const std::string& separator);
void string_trim_emoji(std::string& text);
// Trims white space at both ends; a null pointer is ignored.
void string_trim(std::string* text);
// The first bytes of the text up to maxBytes, never splitting a pair of high-bit bytes.
std::string string_truncate(const std::string& text, int maxBytes);

// Number to and from text.
int32_t string_to_long(const std::string& text);
std::string long_to_string(int32_t value);
std::string num_to_int_string(int value);
std::string num_to_int_string(long value);
std::string num_to_int_string(long long value);
std::string num_to_int_string(float value);
std::string num_to_int_string(double value);
std::string num_to_int_string(unsigned int value);
std::string num_to_int_string(unsigned long value);
// Saturate at the int limits; floating values round down, NaN gives 0.
int num_to_int(int value);
int num_to_int(long long value);
int num_to_int(long value);
int num_to_int(unsigned int value);
int num_to_int(unsigned long value);
int num_to_int(float value);
int num_to_int(double value);

// Compact form with K, M or B, at most two decimals, cut not rounded.
template <typename T>
std::string num_to_text(T value);
template <>
std::string num_to_text<int>(int value);
template <>
std::string num_to_text<float>(float value);
// Digits from integer arithmetic: 8,200 gives "8.2K". The most negative value
// prints in full.
template <>
std::string num_to_text<long long>(long long value);
// Below 1000 as a default stream writes it (12.5, 100), above that with K, M or
// B and at most two decimals, cut not rounded (12.34K).
template <>
std::string num_to_text<double>(double value);

// Decimal text with "," between groups of three digits.
std::string num_to_english_text(int64_t value);
// Short text by number of digits: 123.45K, 1.23M, 2.50B, 12,345.
std::string num_to_english_brief_text(int64_t value);
// Short price text: 4.25, 12,345, 123.4K, 2.0M.
std::string money_to_text(double amount);
// Rounded estimate of a troop count scaled by a factor.
int num_to_approximate(int count, float factor);
// Random estimate of a troop count, within about a fifth of it.
int num_to_approximate(int count);

std::string get_language_id(const std::string& languageCode);
// Direction of (x, y) in degrees, from 0 to 360.
float getAngleInDegree(float x, float y);
