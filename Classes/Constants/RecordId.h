#pragma once
// The id that keys a record in a store (a building, a queue, a soldier or trap
// kind), as an answer gives it. Any thread.

#include <string>

#include "Constants/RowTable.h"

// A whole number, or a text holding only one ("12", "-3"); anything else
// (absent, a map, a list, "one", 1.5) is no id, and its record is malformed.
bool isWholeNumber(const RowView& map, const std::string& key);

// A time or amount that reads as no finite number (a text "NaN", "inf" or
// "1e999", a double that is not finite): its record is malformed. False for an
// absent key and for every other value.
bool isNonFiniteNumber(const RowView& map, const std::string& key);
