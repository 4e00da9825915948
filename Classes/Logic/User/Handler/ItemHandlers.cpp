/*
 * Turns item, effect, buff and exchange-shop answers into store updates followed by a notice. The
 * stores are filled first, so listeners read the new data. Where a data manager is missing, only
 * its update is skipped and the notice still goes out. Both item handlers share storeItems, but
 * only UseItemHandler acts on its result.
 */
#include "Logic/User/Handler/ItemHandlers.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

using building_answer::post;

namespace item_answer {

// True means a list was handed over, an empty one included; the caller can tie its notice to that.
bool storeItems(const engine::ValueMap& params) {
    if (!isValueVector(params, "item_list")) return false;
    GameUser::getInstance()->addItems(params.at("item_list").asValueVector());
    return true;
}

void queueUseItemOk(const engine::ValueMap& params) {
    // Only the presence of item_id counts here; its value travels inside the queued answer.
    if (valuemap_contains_key(params, "item_id")) {
        building_answer::queueEvents(user_answer::kUseItemOk, engine::Value(params), engine::Value());
    }
}

}  // namespace item_answer

void UseItemHandler::onSuccess(const engine::ValueMap& params) {
    // The notice depends on item_list and the queued events on item_id, so an answer with just one
    // of them gets just that part.
    if (item_answer::storeItems(params)) post(user_answer::kUseItemOk);
    item_answer::queueUseItemOk(params);
}

void UseItemHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) { post(notice::kUiUseItemError); }

void GetItemListHandler::onSuccess(const engine::ValueMap& params) {
    // The result is not needed, as the notice below goes out with or without a list.
    item_answer::storeItems(params);
    if (UserDataManager* users = UserDataManager::getInstance()) {
        if (isValueVector(params, "item_box_reward_contents")) {
            users->addItemBoxes(params.at("item_box_reward_contents").asValueVector());
        }
        if (isValueMap(params, "gift_model")) users->addMyGiftFavorites(params.at("gift_model").asValueMap());
        // Gets the whole answer, unlike the two calls above, which get only their own key.
        users->addOnSaleItemIds(params);
    }
    post(notice::kUiItemListUpdated);
}

void GetEffectListHandler::onSuccess(const engine::ValueMap& params) {
    if (!isValueVector(params, "effect")) return;
    if (EffectDataManager* effects = EffectDataManager::getInstance()) {
        effects->addEffectDatas(params.at("effect").asValueVector());
    }
    post(notice::kUiEffectListUpdated);
}

void BuffListHandler::onSuccess(const engine::ValueMap& params) {
    if (!isValueVector(params, "buff")) return;
    if (EffectDataManager* effects = EffectDataManager::getInstance()) {
        effects->addCityBuffDatas(params.at("buff").asValueVector());
    }
    post(notice::kUiCityBuffListUpdated);
}

void QueueAccelerationByDiamondHandler::onSuccess(const engine::ValueMap& params) {
    // The test is for the key alone, so a flag of false posts too.
    if (valuemap_contains_key(params, "flag")) post("ui_queue_acceleration_by_diamond_ok", params);
}

void OpenNewExchangeShopHandler::onSuccess(const engine::ValueMap& params) {
    // The two keys are independent: an answer may carry one, both or neither, and the notice
    // follows in each case.
    if (RechargeDataManager* shop = RechargeDataManager::getInstance()) {
        if (isValueMap(params, "purchase_score")) shop->addPurchaseScore(params.at("purchase_score").asValueMap());
        if (isValueVector(params, "giftbag_list")) shop->addGiftBagDatas(params.at("giftbag_list").asValueVector());
    }
    post(notice::kUiExchangeDataUpdated);
}

void OpenNewExchangeShopHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    post(notice::kUiExchangeDataError);
}
