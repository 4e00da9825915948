/*
 * Reads typed values out of a row by key. A keyed reader fetches one RowField, decides on absence,
 * and then converts or checks the kind; container readers go through the field's Value pointer,
 * which can be null for a field that is present. Numbers can be read plainly, held within bounds,
 * or read as amounts, and the level readers build on the clamped ones. The list functions turn
 * texts and value lists into vectors. Nothing is stored here, but a refused name is logged and a
 * changed level is passed to read_notes.
 */
#include "Constants/ValueMapUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Constants/CommonUtils.h"
#include "Constants/ReadNotes.h"
#include "base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Each piece is wrapped in a Value first, so pieces of a text convert by the same rules as single
// values: "3|7" with separator "|" gives 3 and 7.
template <typename T, typename Convert>
std::vector<T> convertPieces(const std::string& text, const std::string& separator, Convert convert) {
    std::vector<T> out;
    for (const std::string& piece : string_split(text, separator)) out.push_back(convert(Value(piece)));
    return out;
}

}  // namespace

bool valuemap_contains_key(const RowView& map, const std::string& key) { return map.contains(key); }

bool containsKey(const RowView& map, const std::string& key) { return map.contains(key); }

Value valuemap_safe_get(const RowView& map, const std::string& key) { return map.field(key).toValue(); }

int valuemap_safe_get_int(const RowView& map, const std::string& key) { return map.field(key).asInt(); }

bool try_get_bool_value(const RowView& map, const std::string& key, bool defaultValue) {
    const RowField f = map.field(key);
    return f ? f.asBool() : defaultValue;
}

int try_get_int_value(const RowView& map, const std::string& key, int defaultValue) {
    const RowField f = map.field(key);
    // The test is for presence, not for a non-zero value: a stored 0 with default 5 gives 0.
    return f ? f.asInt() : defaultValue;
}

long try_get_long_value(const RowView& map, const std::string& key, long defaultValue) {
    const RowField f = map.field(key);
    return f ? static_cast<long>(f.asLong()) : defaultValue;
}

int64_t try_get_longlong_value(const RowView& map, const std::string& key, int64_t defaultValue) {
    const RowField f = map.field(key);
    return f ? f.asInt64() : defaultValue;
}

double try_get_double_value(const RowView& map, const std::string& key, double defaultValue) {
    const RowField f = map.field(key);
    return f ? f.asDouble() : defaultValue;
}

std::string try_get_string_value(const RowView& map, const std::string& key, const std::string& defaultValue) {
    const RowField f = map.field(key);
    return f ? f.asString() : defaultValue;
}

std::optional<std::string> try_get_name(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    if (!f) return std::nullopt;
    std::string name = f.asString();
    // A std::string can carry a NUL in its middle, but code that reads it through c_str() stops
    // there, so "ab", NUL, "cd" would pass for the name "ab".
    if (name.find('\0') != std::string::npos) {
        engine::Log::error("refused a name holding a NUL under \"%s\"", key.c_str());
        return std::nullopt;
    }
    return name;
}

std::string try_get_name_value(const RowView& map, const std::string& key, const std::string& defaultValue) {
    // A name that is present but empty is returned empty; it does not fall back to the default.
    return try_get_name(map, key).value_or(defaultValue);
}

// Needs lowest <= highest, which std::clamp demands; with the bounds reversed the behaviour is
// undefined.
int value_as_clamped_int(const Value& value, int lowest, int highest) {
    // Above the signed 64-bit range: far above any bound.
    constexpr auto kSignedTop = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Has to come before the signed read: turned into int64_t, a number this large would come out
    // negative and be held at the lowest bound instead of the highest.
    if (value.getType() == Value::Type::UINT64 && value.asUint64() > kSignedTop) return highest;
    // The clamp works in 64 bits and narrows afterwards. 3000000000 held to 2147483647 stays at
    // that bound; narrowed first, it would wrap to -1294967296.
    return static_cast<int>(std::clamp<int64_t>(value.asInt64(), lowest, highest));
}

int value_as_count(const Value& value) { return value_as_clamped_int(value, 0, std::numeric_limits<int>::max()); }

double value_as_amount(const Value& value) {
    const double amount = value.asDouble();
    // Infinity and NaN both end as 0, so an endless amount is not raised to a maximum the way a
    // too large count is. Fractions are kept: 2.5 stays 2.5.
    return std::isfinite(amount) && amount > 0 ? amount : 0.0;
}

int try_get_clamped_int_value(const RowView& map, const std::string& key, int lowest, int highest,
                              int defaultValue) {
    const RowField f = map.field(key);
    if (!f) return defaultValue;
    // With a Value at hand the read goes through value_as_clamped_int and its unsigned check; a
    // field without one is clamped from its own 64-bit read.
    if (f.value != nullptr) return value_as_clamped_int(*f.value, lowest, highest);
    return static_cast<int>(std::clamp<int64_t>(f.asInt64(), lowest, highest));
}

int try_get_count_value(const RowView& map, const std::string& key, int defaultValue) {
    return try_get_clamped_int_value(map, key, 0, std::numeric_limits<int>::max(), defaultValue);
}

namespace {

// Whether the value read as the level: a whole number in range, or what is
// not a number (0, as ever).
bool readsAsItIs(const Value& value, int level) {
    if (!value.isNumber()) return true;
    // The level was already held at 0 or above, so the cast to unsigned keeps its value.
    if (value.getType() == Value::Type::UINT64) return value.asUint64() == static_cast<uint64_t>(level);
    if (value.isInteger()) return value.asInt64() == level;
    const double number = value.asDouble();
    // Fractions are not reported: 3.7 passes, and so does 1048576.5, because the upper bound is
    // one above kMaxServerLevel and exclusive. A negative fraction such as -0.5 fails the test.
    return std::isfinite(number) && number >= 0 && number < static_cast<double>(kMaxServerLevel) + 1;
}

}  // namespace

bool value_fits_int(const Value& value) {
    constexpr int64_t kLowest = std::numeric_limits<int>::min();
    constexpr int64_t kHighest = std::numeric_limits<int>::max();
    // Texts are not waved through with the other non-numbers; they go on to the whole-number
    // comparison at the end.
    if (!value.isNumber() && value.getType() != Value::Type::STRING) return true;
    if (value.getType() == Value::Type::UINT64) return value.asUint64() <= static_cast<uint64_t>(kHighest);
    if (value.isNumber() && !value.isInteger()) {
        const double number = value.asDouble();
        // The bounds lie one outside the int range and are exclusive, since dropping the fraction
        // still lands inside: 2147483647.5 fits, 2147483648.0 does not. Both limits are exact in a
        // double.
        return std::isfinite(number) && number > static_cast<double>(kLowest) - 1 &&
               number < static_cast<double>(kHighest) + 1;
    }
    const int64_t whole = value.asInt64();
    return whole >= kLowest && whole <= kHighest;
}

int value_as_level(const Value& value) {
    const int level = value_as_clamped_int(value, 0, kMaxServerLevel);
    // The note is a report and changes nothing: the held level is returned either way. A level of
    // -3 gives 0 and one note.
    if (!readsAsItIs(value, level)) read_notes::note("levels clamped");
    return level;
}

int try_get_level_value(const RowView& map, const std::string& key, int defaultValue) {
    const RowField f = map.field(key);
    // This path can leave a note about a changed level. A field without a Value takes the line
    // below, which holds it to the same range without a note.
    if (f && f.value != nullptr) return value_as_level(*f.value);
    return try_get_clamped_int_value(map, key, 0, kMaxServerLevel, defaultValue);
}

double try_get_amount_value(const RowView& map, const std::string& key, double defaultValue) {
    const RowField f = map.field(key);
    if (!f) return defaultValue;
    const double amount = f.asDouble();
    return std::isfinite(amount) && amount > 0 ? amount : 0.0;
}

bool isBaseType(const RowView& map, const std::string& key) { return map.field(key).isBase(); }

bool isValueVector(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    // The pointer is tested before the type, as absent fields and fields without a Value have
    // nothing to ask for a type.
    return f.value != nullptr && f.value->getType() == Value::Type::VECTOR;
}

bool isValueMap(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    return f.value != nullptr && f.value->getType() == Value::Type::MAP;
}

const ValueMap& try_get_value_map(const RowView& map, const std::string& key, const ValueMap& defaultValue) {
    const RowField f = map.field(key);
    // Both arms of the conditional are meant as references, so the map is handed out without a
    // copy and the result is valid while the row's data or the caller's default lives.
    return f.value != nullptr && f.value->getType() == Value::Type::MAP ? f.value->asValueMap() : defaultValue;
}

const ValueVector& try_get_value_vector(const RowView& map, const std::string& key, const ValueVector& defaultValue) {
    const RowField f = map.field(key);
    return f.value != nullptr && f.value->getType() == Value::Type::VECTOR ? f.value->asValueVector()
                                                                            : defaultValue;
}

std::vector<int> toIntVector(const ValueVector& list) {
    std::vector<int> out;
    out.reserve(list.size());
    for (const Value& element : list) out.push_back(element.asInt());
    return out;
}

std::vector<int> toIntVector(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    if (!f) return {};
    // The base test must stay ahead of the type test: the next line reads through f.value without
    // a null check of its own.
    if (f.isBase()) return getIntVectorFromString(f.asString(), "|");
    if (f.value->getType() == Value::Type::VECTOR) return toIntVector(f.value->asValueVector());
    return {};
}

std::vector<double> toDoubleVector(const ValueVector& list) {
    std::vector<double> out;
    out.reserve(list.size());
    for (const Value& element : list) out.push_back(element.asDouble());
    return out;
}

std::vector<double> toDoubleVector(const RowView& map, const std::string& key) {
    const RowField f = map.field(key);
    if (!f) return {};
    // Same order as in the int version, for the same reason: base fields are settled before
    // f.value is used.
    if (f.isBase()) return getDoubleVectorFromString(f.asString(), "|");
    if (f.value->getType() == Value::Type::VECTOR) return toDoubleVector(f.value->asValueVector());
    return {};
}

void forEachValueMapVector(const ValueVector& list, const ValueMapCallback& callback) {
    // Calling an empty std::function throws std::bad_function_call, so an empty callback ends the
    // walk before it starts.
    if (!callback) return;
    for (const Value& element : list) {
        // Elements of other kinds are passed over without a word. The callback gets a reference to
        // the element inside the list, so it must not change that list while the loop runs.
        if (element.getType() == Value::Type::MAP) callback(element.asValueMap());
    }
}

void forEachValueMapVector(const RowView& map, const std::string& key, const ValueMapCallback& callback) {
    const RowField f = map.field(key);
    if (f.value != nullptr && f.value->getType() == Value::Type::VECTOR) {
        forEachValueMapVector(f.value->asValueVector(), callback);
    }
}

bool vector_contains(const std::vector<int>& values, int value) {
    // A linear search, fine for short lists; repeated tests against a long one cost its full
    // length each time the value is missing.
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool vector_contains(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::vector<int> getIntVectorFromString(const std::string& text, const std::string& separator) {
    return convertPieces<int>(text, separator, [](const Value& v) { return v.asInt(); });
}

std::vector<float> getFloatVectorFromString(const std::string& text, const std::string& separator) {
    return convertPieces<float>(text, separator, [](const Value& v) { return v.asFloat(); });
}

std::vector<double> getDoubleVectorFromString(const std::string& text, const std::string& separator) {
    return convertPieces<double>(text, separator, [](const Value& v) { return v.asDouble(); });
}

std::vector<std::string> getStringVectorFromString(const std::string& text, const std::string& separator) {
    // Texts need no conversion, so the pieces of string_split are returned as they are.
    return string_split(text, separator);
}
