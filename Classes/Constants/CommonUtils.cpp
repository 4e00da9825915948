/*
 * Supplies the small helpers that the rest of the program shares: client time, string joining,
 * splitting and trimming, and the turning of numbers into display text. The number formatters
 * mostly work on an unsigned or absolute magnitude and put the minus sign back at the end.
 * Conversions to int go through num_to_int, which limits out-of-range values instead of wrapping
 * them. The text formats differ on purpose in their thresholds and decimals, so they are not
 * interchangeable. Apart from constants the helpers keep no state of their own, though the time
 * and random ones read the engine's clock and generator.
 */
#include "Constants/CommonUtils.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <type_traits>

#include "core/Clock.h"
#include "core/Random.h"

namespace {

const std::string kClientVersion = "1.0.5";

// Magnitude of a signed 64-bit value without overflow at the minimum.
uint64_t magnitude(int64_t value) {
    // Unsigned subtraction wraps by definition, so the minimum gives 9223372036854775808, where
    // negating the signed value would overflow.
    return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Inserts "," between groups of three digits counted from the right.
std::string groupDigits(const std::string& digits) {
    const std::size_t length = digits.size();
    std::string out;
    out.reserve(length + length / 3);
    for (std::size_t i = 0; i < length; ++i) {
        out += digits[i];
        // For "1234567" a comma follows the 1 and the 4, giving "1,234,567". The first test keeps
        // a comma from following the last digit.
        if (length - i > 3 && (length - i - 1) % 3 == 0) out += ',';
    }
    return out;
}

// Compact form of a magnitude of at least 1000.
std::string compactText(double value, bool negative) {
    // Starts from billions and steps down for smaller values. Only K and M texts are capped in
    // length; a B text may have any number of whole digits.
    double divisor = 1000000000.0;
    const char* suffix = "B";
    bool capLength = false;
    if (value < 1000000.0) {
        divisor = 1000.0;
        suffix = "K";
        capLength = true;
    } else if (value < 1000000000.0) {
        divisor = 1000000.0;
        suffix = "M";
        capLength = true;
    }
    // Large enough for the plain digits of the largest double after the division, about 300
    // characters.
    char buffer[400];
    const double scaled = value / divisor;
    std::snprintf(buffer, sizeof buffer, "%.16g", scaled);
    std::string text = buffer;
    // Very large floats would come out in exponent form; keep plain digits.
    if (text.find('e') != std::string::npos) {
        std::snprintf(buffer, sizeof buffer, "%.0f", scaled);
        text = buffer;
    }
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        text += ".0";
    } else if (text.size() - dot - 1 > 2) {
        // Cuts without rounding: 1234567 becomes 1.234567 and then "1.23".
        text.resize(dot + 3);
    }
    // At most five characters before the suffix: 123456 gives "123.45", then "123.4", and so
    // "123.4K".
    if (capLength) {
        while (text.size() > 5) text.pop_back();
    }
    text += suffix;
    return negative ? "-" + text : text;
}

// Shows two decimals, cut and not rounded. The callers pass a sub of one hundredth of the unit, so
// rest lies in 0 to 99 and needs a leading zero below 10: 1050000 gives "1.05M".
std::string briefUnit(uint64_t value, uint64_t unit, uint64_t sub, const char* suffix) {
    const uint64_t whole = value / unit;
    const uint64_t rest = (value - whole * unit) / sub;
    return groupDigits(std::to_string(whole)) + (rest < 10 ? ".0" : ".") + std::to_string(rest) + suffix;
}

// Chooses the form by digit count. Four and five digits stay exact, as in "12,345", while six
// digits switch to K: 123456 gives "123.45K".
std::string briefText(uint64_t value) {
    const std::string digits = std::to_string(value);
    const std::size_t length = digits.size();
    if (length >= 10) return briefUnit(value, 1000000000ULL, 10000000ULL, "B");
    if (length >= 7) return briefUnit(value, 1000000ULL, 10000ULL, "M");
    if (length == 6) return briefUnit(value, 1000ULL, 10ULL, "K");
    if (length >= 4) return groupDigits(digits);
    return digits;
}

std::string moneyUnit(double amount, double unit, double sub, const char* suffix) {
    const double whole = std::floor(amount / unit);
    // One decimal, cut: 1250000 in millions gives whole 1 and 2.5 tenths, so "1.2M". The clamp
    // keeps a floating-point error in the division from yielding a two-digit or negative tenth.
    const int digit = std::clamp(num_to_int(std::floor((amount - whole * unit) / sub)), 0, 9);
    return num_to_text<int>(num_to_int(whole)) + "." + std::to_string(digit) + suffix;
}

template <typename T>
int saturateToInt(T value) {
    if (value > static_cast<T>(INT_MAX)) return INT_MAX;
    // Left out for unsigned types, where INT_MIN would convert to a huge number and ordinary
    // values would compare below it.
    if constexpr (std::is_signed<T>::value) {
        if (value < static_cast<T>(INT_MIN)) return INT_MIN;
    }
    return static_cast<int>(value);
}

// Rounds toward minus infinity, so -1.5 gives -2. The limits are tested before the cast because
// casting a NaN or an out-of-range double to int is undefined.
int floorToInt(double value) {
    if (std::isnan(value)) return 0;
    const double down = std::floor(value);
    if (down >= 2147483647.0) return INT_MAX;
    if (down <= -2147483648.0) return INT_MIN;
    return static_cast<int>(down);
}

// A double just below 1 can round up when narrowed to float, so the result may be exactly 1.
float uniformUnit() { return std::min(static_cast<float>(engine::Random::uniform01()), 1.0f); }

}  // namespace

std::string getCV() { return kClientVersion; }

int getAppChannel() { return 0; }

int64_t client_timestamp() {
    const int64_t micros = engine::Clock::nowMicros();
    // Whole seconds and the microseconds within them, as the time of day gives them.
    int64_t seconds = micros / 1000000;
    int64_t rest = micros % 1000000;
    // Division truncates toward zero, so times before the epoch need a borrow: -1 microsecond
    // becomes second -1 with 999999 microseconds, which gives -1 millisecond.
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    return seconds * 1000 + rest / 1000;
}

int64_t client_timestamp_seconds() {
    const int64_t micros = engine::Clock::nowMicros();
    int64_t seconds = micros / 1000000;
    // The same rounding down as in client_timestamp, so both agree on the second.
    if (micros % 1000000 < 0) --seconds;
    return seconds;
}

int64_t string_to_timestamp(const std::string& text) {
    // Reads the leading number and ignores what follows; a text without one gives 0, and a number
    // out of range stops at the 64-bit limit.
    return static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

std::string timestamp_to_string(int64_t timestamp) { return std::to_string(timestamp); }

// Local date as year-month-day without zero padding, such as "2024-3-5"; empty if the time cannot
// be converted.
std::string time_t_to_local_time(time_t seconds) {
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return std::string();
    return std::to_string(static_cast<long long>(local.tm_year) + 1900) + "-" + std::to_string(local.tm_mon + 1) +
           "-" + std::to_string(local.tm_mday);
}

std::string string_concat(const std::string& a, const std::string& b) { return a + b; }

// In the overloads that take C strings, a null pointer counts as an empty text.
std::string string_concat(const std::string& a, const char* b) { return b ? a + b : a; }

std::string string_concat(const char* a, const std::string& b) { return a ? a + b : b; }

std::string string_concat(const char* a, const char* b) {
    std::string out = a ? a : "";
    if (b) out += b;
    return out;
}

std::string string_concat(const std::string& a, int b) { return a + std::to_string(b); }

std::string string_concat(const char* a, int b) { return string_concat(a, std::to_string(b)); }

std::string string_concat(int a, const char* b) { return string_concat(std::to_string(a), b); }

std::string string_concat(int a, const std::string& b) { return std::to_string(a) + b; }

std::vector<std::string> string_split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at the same place forever, so the loop below would never
    // end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    // Empty pieces are kept: "a||b" split at "|" gives "a", "" and "b", and an empty text gives
    // one empty piece.
    for (;;) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

// Emoji are kept: the texts shown and sent are passed through unchanged.
void string_trim_emoji(std::string& text) { (void)text; }

void string_trim(std::string* text) {
    if (text == nullptr) return;
    string_trim_emoji(*text);
    static const char* const kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text->find_first_not_of(kWhiteSpace);
    // Nothing but white space, or an empty text.
    if (first == std::string::npos) {
        text->clear();
        return;
    }
    const std::size_t last = text->find_last_not_of(kWhiteSpace);
    *text = text->substr(first, last - first + 1);
}

// Cuts to at most maxBytes bytes, counting two neighbouring bytes with the high bit set as one
// unit that is not split. A negative limit counts as 0.
std::string string_truncate(const std::string& text, int maxBytes) {
    const std::size_t limit = maxBytes < 0 ? 0 : static_cast<std::size_t>(maxBytes);
    if (limit >= text.size()) return text;
    auto high = [&text](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0x80) != 0; };
    std::size_t p = 0;
    while (p < limit) {
        // A pair only when its second byte lies inside the text.
        p += (p + 1 < text.size() && high(p) && high(p + 1)) ? 2 : 1;
    }
    // Only a pair can overshoot, and by one byte, so the whole pair is dropped: one letter and a
    // pair with limit 2 go from p = 3 back to 1.
    if (p > limit) p -= 2;
    return text.substr(0, p);
}

int32_t string_to_long(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Limited to 32 bits whatever the platform's long: "3000000000" gives 2147483647.
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

std::string long_to_string(int32_t value) { return std::to_string(value); }

std::string num_to_int_string(int value) { return std::to_string(value); }
std::string num_to_int_string(long value) { return std::to_string(value); }
std::string num_to_int_string(long long value) { return std::to_string(value); }
// Floating and unsigned inputs pass through num_to_int, so -1.5 prints as "-2" and large unsigned
// values print as 2147483647; the signed overloads above print in full.
std::string num_to_int_string(float value) { return std::to_string(num_to_int(value)); }
std::string num_to_int_string(double value) { return std::to_string(num_to_int(value)); }
std::string num_to_int_string(unsigned int value) { return std::to_string(num_to_int(value)); }
std::string num_to_int_string(unsigned long value) { return std::to_string(num_to_int(value)); }

int num_to_int(int value) { return value; }
int num_to_int(long long value) { return saturateToInt(value); }
int num_to_int(long value) { return saturateToInt(value); }
int num_to_int(unsigned int value) { return saturateToInt(value); }
int num_to_int(unsigned long value) { return saturateToInt(value); }
int num_to_int(float value) { return floorToInt(static_cast<double>(value)); }
int num_to_int(double value) { return floorToInt(value); }

template <>
std::string num_to_text<int>(int value) {
    const uint64_t m = magnitude(value);
    if (m < 1000) return std::to_string(value);
    // A double holds each int magnitude exactly; 12345 gives "12.34K".
    return compactText(static_cast<double>(m), value < 0);
}

template <>
std::string num_to_text<float>(float value) {
    const double m = std::fabs(static_cast<double>(value));
    // Infinity, NaN and small values take the stream's default format of six significant digits.
    if (!std::isfinite(value) || m < 1000.0) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    return compactText(m, value < 0);
}

template <>
std::string num_to_text<long long>(long long value) {
    // The most negative value has no positive magnitude: shown as it is.
    if (value <= 999 && value >= -999) return std::to_string(value);
    if (value == std::numeric_limits<long long>::min()) return std::to_string(value);
    const unsigned long long m = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
    struct Scale {
        unsigned long long divisor;
        int digits;
        const char* suffix;
        bool cut;
    };
    // Integer arithmetic keeps digits that a double would lose in large values.
    const Scale scale = m >= 1000000000ULL ? Scale{1000000000ULL, 9, "B", false}
                        : m >= 1000000ULL  ? Scale{1000000ULL, 6, "M", true}
                                           : Scale{1000ULL, 3, "K", true};
    // The exact fraction's digits, trailing zeros dropped, at most two kept (cut, not rounded).
    std::string fraction = std::to_string(m % scale.divisor);
    // Restores the leading zeros of the remainder: 1050000 leaves 50000, padded to "050000", which
    // ends as "1.05M".
    fraction.insert(0, static_cast<std::size_t>(scale.digits) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (fraction.empty()) fraction = "0";
    if (fraction.size() > 2) fraction.resize(2);
    std::string text = std::to_string(m / scale.divisor) + "." + fraction;
    if (scale.cut) {
        while (text.size() > 5) text.pop_back();
    }
    text += scale.suffix;
    return value < 0 ? "-" + text : text;
}

std::string num_to_english_text(int64_t value) {
    // The sign stays out of the grouping, or "-123456" would become "-,123,456".
    const std::string grouped = groupDigits(std::to_string(magnitude(value)));
    return value < 0 ? "-" + grouped : grouped;
}

std::string num_to_english_brief_text(int64_t value) {
    const std::string text = briefText(magnitude(value));
    return value < 0 ? "-" + text : text;
}

std::string money_to_text(double amount) {
    if (!std::isfinite(amount)) return "0";
    if (amount < 0) return "-" + money_to_text(-amount);
    if (amount >= 1000000000.0) return moneyUnit(amount, 1000000000.0, 100000000.0, "B");
    if (amount >= 1000000.0) return moneyUnit(amount, 1000000.0, 100000.0, "M");
    // K begins only at 100000; amounts from 1000 up to there are shown as grouped whole numbers,
    // so 12345.6 gives "12,345".
    if (amount >= 100000.0) return moneyUnit(amount, 1000.0, 100.0, "K");
    if (amount >= 1000.0) return num_to_english_text(static_cast<int64_t>(std::floor(amount)));

    const double whole = std::floor(amount);
    const double fraction = amount - whole;
    const int thousandths = static_cast<int>(std::floor(fraction * 1000.0));
    // Rounds by the third decimal: 1.256 has 25 hundredths and a 6 after them, so 26.
    const int hundredths = static_cast<int>(std::floor(fraction * 100.0)) + (thousandths % 10 >= 5 ? 1 : 0);
    const std::string wholeText = std::to_string(static_cast<long long>(whole));
    if (hundredths == 0) return wholeText;
    // Rounding can carry into the whole part: 1.999 reaches 100 hundredths and gives "2".
    if (hundredths >= 100) return std::to_string(static_cast<long long>(std::floor(amount + 1.0)));
    if (hundredths < 10) return wholeText + ".0" + std::to_string(hundredths);
    // A trailing zero is dropped, so 50 hundredths after 2 give "2.5".
    return wholeText + "." + std::to_string(hundredths % 10 == 0 ? hundredths / 10 : hundredths);
}

int num_to_approximate(int count, float factor) {
    if (count <= 0) return 0;
    if (count <= 10) return 10;
    int step = 1000;
    if (count <= 99) {
        step = 1;
    } else if (count < 1000) {
        step = 10;
    } else if (count <= 9999) {
        step = 100;
    }
    const float stepF = static_cast<float>(step);
    // Scales the count and rounds up to a full step: 1234 with factor 1.1 is about 1357, which the
    // step of 100 raises to 1400.
    const float estimate = std::ceil(static_cast<float>(count) * factor / stepF) * stepF;
    return num_to_int(estimate);
}

// Gives a random estimate, so two calls for one count may differ; a caller that needs a steady
// figure has to keep the first.
int num_to_approximate(int count) {
    if (count <= 0) return 0;
    if (count <= 10) return 10;
    int unit = 1000;
    if (count <= 99) {
        unit = 10;
    } else if (count < 1000) {
        unit = 100;
    }
    const float base = static_cast<float>(count / unit);
    // Varies the whole units by 20 percent either way: 57 has base 5, so the result lies between
    // 40 and 60.
    float estimate = base * (0.8f + 0.4f * uniformUnit());
    // Below 10000 the estimate stays at one unit or more; without this, 11 could come out as 8.
    if (count < 10000) estimate = std::clamp(estimate, 1.0f, 11.0f);
    return num_to_int(estimate * static_cast<float>(unit));
}

std::string get_language_id(const std::string& languageCode) {
    // Only the exact code "zh" selects the first id; a longer code such as "zh-TW" gets the
    // second.
    return languageCode == "zh" ? "115001" : "115000";
}

float getAngleInDegree(float x, float y) {
    // The angle runs from the positive x axis toward the positive y axis. atan2 gives -180 to 180
    // degrees, and the loops below bring that into 0 to 360: (0, -1) gives -90, then 270.
    float degrees = std::atan2(y, x) * 57.29578f;
    while (degrees < 0.0f) degrees += 360.0f;
    while (degrees > 360.0f) degrees -= 360.0f;
    return degrees;
}
