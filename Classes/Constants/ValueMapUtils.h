#pragma once
// Readers of value maps: key tests, scalar reads with defaults, containers under a
// key, lists given as "|"-texts or as value lists, and texts split into vectors.
// Stateless; never lock or throw (a refused name writes a log line).
// Any thread: they touch only the maps they are given.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Constants/RowTable.h"
#include "base/Value.h"

bool valuemap_contains_key(const RowView& map, const std::string& key);
bool containsKey(const RowView& map, const std::string& key);
// A copy of the value, or null when the key is absent.
engine::Value valuemap_safe_get(const RowView& map, const std::string& key);
int valuemap_safe_get_int(const RowView& map, const std::string& key);

// A present key is converted whatever its kind; the default only for an absent key.
bool try_get_bool_value(const RowView& map, const std::string& key, bool defaultValue);
int try_get_int_value(const RowView& map, const std::string& key, int defaultValue);
// The phone's 32-bit long conversion.
long try_get_long_value(const RowView& map, const std::string& key, long defaultValue);
int64_t try_get_longlong_value(const RowView& map, const std::string& key, int64_t defaultValue);
double try_get_double_value(const RowView& map, const std::string& key, double defaultValue);
std::string try_get_string_value(const RowView& map, const std::string& key,
                                 const std::string& defaultValue);

// A text used as a name (an id that keys a store, a player's or an account's
// name): one holding a NUL is refused with the line "refused a name holding a
// NUL under \"%s\"" (the key), never cut at it. Null for an absent key too.
std::optional<std::string> try_get_name(const RowView& map, const std::string& key);
// The same with the default for an absent or refused name.
std::string try_get_name_value(const RowView& map, const std::string& key, const std::string& defaultValue);

// Counts and amounts from the server (troops, traps, items, queue amounts,
// resources): never below 0. A count saturates at the 32-bit maximum instead
// of wrapping; an amount that is not a finite number is 0. The default only
// for an absent key, as given.
int value_as_count(const engine::Value& value);
// A whole number from the server held within [lowest, highest] (a non-number
// reads as 0 before it is held), so the arithmetic done on it stays in 32 bits.
// The default only for an absent key, as given.
int value_as_clamped_int(const engine::Value& value, int lowest, int highest);
int try_get_clamped_int_value(const RowView& map, const std::string& key, int lowest, int highest,
                              int defaultValue);
// Levels (buildings, heroes, skills, technologies, VIP, marches, prison and
// grave): within [0, kMaxServerLevel], far above any table's top level, so a
// level's neighbours and sums of levels never overflow.
constexpr int kMaxServerLevel = 1 << 20;
int value_as_level(const engine::Value& value);
int try_get_level_value(const RowView& map, const std::string& key, int defaultValue);
double value_as_amount(const engine::Value& value);
// Whether a number from the server reads into an int as itself: finite and
// within the int range. What is no number reads as 0, as ever, and fits.
bool value_fits_int(const engine::Value& value);
int try_get_count_value(const RowView& map, const std::string& key, int defaultValue);
double try_get_amount_value(const RowView& map, const std::string& key, double defaultValue);

// Null counts as a base value.
bool isBaseType(const RowView& map, const std::string& key);
bool isValueVector(const RowView& map, const std::string& key);
bool isValueMap(const RowView& map, const std::string& key);

// References into the map, or to the caller's default when the key is absent or of
// another kind: the default must outlive the use of the result.
const engine::ValueMap& try_get_value_map(const RowView& map, const std::string& key,
                                          const engine::ValueMap& defaultValue);
const engine::ValueVector& try_get_value_vector(const RowView& map, const std::string& key,
                                                const engine::ValueVector& defaultValue);

std::vector<int> toIntVector(const engine::ValueVector& list);
// A base value is read as a "|"-separated text, a list element by element; anything
// else gives an empty vector.
std::vector<int> toIntVector(const RowView& map, const std::string& key);
std::vector<double> toDoubleVector(const engine::ValueVector& list);
std::vector<double> toDoubleVector(const RowView& map, const std::string& key);

using ValueMapCallback = std::function<void(const engine::ValueMap&)>;
// Calls the callback for each element that is a value map, in order.
void forEachValueMapVector(const engine::ValueVector& list, const ValueMapCallback& callback);
void forEachValueMapVector(const RowView& map, const std::string& key, const ValueMapCallback& callback);

bool vector_contains(const std::vector<int>& values, int value);
bool vector_contains(const std::vector<std::string>& values, const std::string& value);

// Split at every separator, empty pieces kept, each piece converted.
std::vector<int> getIntVectorFromString(const std::string& text, const std::string& separator);
std::vector<float> getFloatVectorFromString(const std::string& text, const std::string& separator);
std::vector<double> getDoubleVectorFromString(const std::string& text, const std::string& separator);
std::vector<std::string> getStringVectorFromString(const std::string& text, const std::string& separator);
