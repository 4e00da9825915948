#pragma once
// The item rows the event screens copy from a row of their layout, one per
// reward item or member, and remove again when the screen is drawn anew or
// leaves. GL thread only.

#include <string>
#include <vector>

namespace engine {
class Widget;
}

namespace event_item_rows {

// A copy of the row beside it, under the row's parent, kept in copies; null
// without a parent or a copy (a null row is a fault of the layout: logged).
engine::Widget* copyBeside(engine::Widget* row, std::vector<engine::Widget*>& copies);
// Takes the copies from their parents and forgets them.
void removeCopies(std::vector<engine::Widget*>& copies);
// An item's icon and name in a copied row, fetched when the game does not
// hold them yet.
void showItem(engine::Widget* row, const char* icon, const char* name, int itemId);
// A reward item: its icon and name as showItem shows them, and its count as written.
void showRewardItem(engine::Widget* row, const char* icon, const char* name, const char* count, int itemId,
                    const std::string& countText);

}  // namespace event_item_rows
