#pragma once
// How the leaderboards show an entry: its value by the category's value type
// and its name with the alliance tag in brackets. GL thread only.

#include <string>

#include "base/Value.h"

class RankEntry;

namespace rank_text {

// Value type 0: a whole number with thousand separators; 1: two decimals;
// 2: the time left to a server time stamp in ms, all zeros once passed;
// any other type: "".
std::string valueText(const engine::Value& point, int valueType);
// Tab 0: "(tag)nickname"; tab 1: "(tag)alliance name"; without a tag no
// brackets; any other tab: "".
std::string displayName(int tab, const RankEntry& entry);

}  // namespace rank_text
