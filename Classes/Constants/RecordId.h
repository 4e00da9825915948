#pragma once
// The id that keys a record in a store (a building, a queue, a soldier or trap
// kind), as an answer gives it. Any thread.

#include <string>

#include "Constants/RowTable.h"

// A whole number, or a text holding only one ("12", "-3"); anything else
// (absent, a map, a list, "one", 1.5) is no id, and its record is malformed.
bool isWholeNumber(const RowView& map, const std::string& key);
