#pragma once
// What several alliance answers share: the help page, the gift levels and
// gift list, the shop stock and starred items, a march answered under
// "queue" and the embassy record, each applied to the stores the same way
// whichever request it answers. A list key holding no list counts as
// absent: a malformed answer never empties what the store holds. GL thread.

#include "base/Value.h"

namespace alliance_steps {

// With "list", the whole answer becomes the current help page and
// "ui_get_alliance_help_list_ok" is posted bare; false without it.
bool applyHelpPage(const engine::ValueMap& answer);
// Gift level, experience and maximum from the answer, 0 for a missing key.
void setGiftLevels(const engine::ValueMap& answer);
// With a "list", every stored gift is replaced by its entries; false without it.
bool replaceGifts(const engine::ValueMap& answer);
// With "inventory", the loyalty points and the stock are replaced and
// "ui_alliance_shop_inventory_updated" is posted bare; false without it.
bool applyStock(const engine::ValueMap& answer);
// With "favorite_item_list", the starred items are replaced and
// "ui_favorite_alliance_item_list_updated" is posted bare; false without it.
bool applyFavorites(const engine::ValueMap& answer);
// With "queue", the player's march is stored from it, then
// "ui_march_queues_updated" (with the answer) and `done` (bare) are posted.
void applyTroopMarch(const engine::ValueMap& answer, const char* done);
// The whole answer replaces the embassy record, then `done` is posted with it.
void applyEmbassy(const engine::ValueMap& answer, const char* done);

}  // namespace alliance_steps
