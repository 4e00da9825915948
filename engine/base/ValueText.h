#pragma once
// How a text reads as a number or a truth value: the one rule for a value
// holding a text and for the text cells of a table row. Each text must end
// with a NUL; reading stops there, as it does in a value's own text.
// Pure functions: any thread.

#include <cstdint>
#include <string_view>

namespace engine {
namespace valuetext {

// The leading signed decimal number (after leading white space); 0 when there
// is none, the nearest limit on overflow.
int64_t toInt64(const char* text);
// As toInt64, a leading '-' wrapping as the signed value does.
uint64_t toUint64(const char* text);
// toInt64 clamped to 32 bits.
int32_t toInt(const char* text);
uint32_t toUnsignedInt(const char* text);
double toDouble(const char* text);
float toFloat(const char* text);
// False only for "", "0" and "false".
bool toBool(std::string_view text);

}  // namespace valuetext
}  // namespace engine
