#include "Logic/User/Handler/PurchaseSuccessHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/PendingPurchases.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "base/Log.h"

namespace {

UserManager::Settled settles(const engine::ValueMap& answer) {
    UserManager* manager = UserManager::getInstance();
    return manager != nullptr ? manager->settlePurchase(answer) : UserManager::Settled::NoSend;
}

}  // namespace

void PurchaseSuccessHandler::onSuccess(const engine::ValueMap& params) {
    // Only the answer that ends its kept receipt credits it: a repeat (the
    // same answer again, "already_credited" for an order answered) would
    // open a second window and log the purchase twice. An answer lost with
    // the connection was not shown, so the one to the receipt sent again is.
    const UserManager::Settled settled = settles(params);
    if (settled != UserManager::Settled::Ended) {
        // Taken for no receipt: the kept ones go again at their hold, and their answers name their orders.
        if (settled == UserManager::Settled::NoSend && PendingPurchases::orderOf(params).empty()) {
            engine::Log::info("PurchaseSuccessHandler answer names no order: no receipt settled");
        }
        return;
    }
    if (user_answer::hasNumber(params, "purchase_price_max")) {
        UserDataManager* users = UserDataManager::getInstance();
        if (const std::shared_ptr<UserData> account = users != nullptr ? users->getUserData() : nullptr) {
            account->setPurchasePriceMax(try_get_double_value(params, "purchase_price_max", 0));
        }
    }
    user_answer::post(notice::kUiExchangeOk, params);
    user_answer::queueEvents("ui_exchange_sound", engine::Value(params));
    if (VUVIVO* platform = VUVIVO::getInstance()) platform->logPurchaseSuccess("purchase", params);
}

void PurchaseSuccessHandler::onError(int /*status*/, const engine::ValueMap& params) {
    // Refused: sending it again would be refused again, and shown again. A
    // refusal of an order answered already, or of another send of a receipt
    // ended already, was shown then; one that names no order and answers no
    // send of this connection is shown, as a refusal.
    const UserManager::Settled settled = settles(params);
    if (settled == UserManager::Settled::Repeat) return;
    if (settled == UserManager::Settled::NoSend && !PendingPurchases::orderOf(params).empty()) return;
    user_answer::post(notice::kUiExchangeError, params);
}
