/*
 * Passes the whole push on as the notice's data and leaves the moment of showing to
 * PurchaseWindows.
 */
#include "Logic/User/Handler/PushPurchaseScoreRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/PurchaseWindows.h"

void PushPurchaseScoreRewardHandler::onSuccess(const engine::ValueMap& params) {
    PurchaseWindows::show(notice::kExchangePurchaseScoreRewardUpdated, params);
}
