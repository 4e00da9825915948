/*
 * Lets storeItems() accept or reject the answer first; only an accepted list leads to the purchase
 * notice and the item-use events.
 */
#include "Logic/User/Handler/BuyItemHandler.h"

#include "Logic/User/Handler/ItemHandlers.h"
#include "core/NotificationCenter.h"

void BuyItemHandler::onSuccess(const engine::ValueMap& params) {
    if (!item_answer::storeItems(params)) return;
    engine::NotificationCenter::getInstance().postNotification(kBought);
    item_answer::queueUseItemOk(params);
}

void BuyItemHandler::onError(int /*status*/, const engine::ValueMap& params) {
    // The copy gives the notice a mutable object.
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(kError, &answer);
}
