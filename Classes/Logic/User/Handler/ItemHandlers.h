#pragma once
// The item, effect and exchange-shop answers and the city-buff push. A key is
// applied only when present and of its kind (a list or a map):
// - UseItemHandler ("eui"): "item_list" replaces the player's items, then
//   "ui_use_item_ok" is posted; with "item_id", an info event
//   "ui_use_item_ok" (the answer as data) and a sound event of that name
//   (null data) are queued, with or without a list. A refusal posts
//   "ui_use_item_error".
// - GetItemListHandler ("egil"): "item_list" replaces the items,
//   "item_box_reward_contents" the item boxes, "gift_model" the player's gift
//   favourites, "on_sale_ids" the shop's on-sale ids; then
//   "ui_item_list_updated".
// - GetEffectListHandler ("egel"): "effect" replaces the effects, then
//   "ui_effect_list_updated"; without it nothing happens.
// - BuffListHandler ("pbl"): "buff" replaces the city buffs, then
//   "ui_city_buff_list_updated"; without it nothing happens.
// - QueueAccelerationByDiamondHandler ("eqabd"): with "flag", posts
//   "ui_queue_acceleration_by_diamond_ok" with the answer; stores nothing.
// - OpenNewExchangeShopHandler ("eones"): "purchase_score" fills the purchase
//   score, "giftbag_list" replaces the gift packs; then
//   "ui_exchange_data_updated"; a refusal posts "ui_exchange_data_error".
// GL thread for every handler here (the base schedules onSuccess and onError there).

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(UseItemHandler);
KC_USER_ANSWER_HANDLER(GetItemListHandler);
KC_USER_ANSWER_HANDLER(GetEffectListHandler);
KC_USER_ANSWER_HANDLER(BuffListHandler);
KC_USER_ANSWER_HANDLER(QueueAccelerationByDiamondHandler);
KC_USER_ANSWER_HANDLER_WITH_ERROR(OpenNewExchangeShopHandler);

namespace item_answer {
// Replaces the player's items by the answer's "item_list"; false when it has none.
bool storeItems(const engine::ValueMap& params);
// With "item_id": the info event "ui_use_item_ok" with the answer, then its
// sound event with null data.
void queueUseItemOk(const engine::ValueMap& params);
}  // namespace item_answer
