/*
 * Both stores take the push before the notice goes out, because it carries no data and listeners
 * have to read the stores.
 */
#include "Logic/User/Handler/PushItemListHandler.h"

#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/ItemHandlers.h"
#include "core/NotificationCenter.h"

void PushItemListHandler::onSuccess(const engine::ValueMap& params) {
    item_answer::storeItems(params);
    // A missing store skips only this step; the notice is still posted.
    if (UserDataManager* users = UserDataManager::getInstance()) users->addOnSaleItemIds(params);
    engine::NotificationCenter::getInstance().postNotification(kPushed);
}

void PushItemListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
