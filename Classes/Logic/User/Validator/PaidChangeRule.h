#pragma once
// The test a paid change shares: with useItem one owned item of itemId must be
// there, else the item's gem price must be set and covered by the city's gems.
// GL thread.

#include <optional>
#include <string>

namespace paid_change {

// The player holds at least one item of that id.
bool ownsItem(int itemId);
// The refusal text, or none when the change may go: missingItemText when
// useItem and no item is held; "item config invalid" for an item without a
// gem price above 0; "W203005" when the gems are short of it.
std::optional<std::string> refusal(int itemId, bool useItem, const std::string& missingItemText);

}  // namespace paid_change
