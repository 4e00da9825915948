#include "Logic/User/Handler/PurchaseSuccessHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/PurchaseWindows.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "base/Log.h"

void PurchaseSuccessHandler::onSuccess(const engine::ValueMap& params) {
    // Only the answer that ends its kept receipt credits it: a repeat (the
    // same answer again, "already_credited" for an order answered) would
    // open a second window and log the purchase twice. An answer lost with
    // the connection was not shown, so the one to the receipt sent again is.
    UserManager* manager = UserManager::getInstance();
    const UserManager::Settled settled =
        manager != nullptr ? manager->settlePurchase(params) : UserManager::Settled::NoSend;
    if (settled != UserManager::Settled::Ended) {
        // Naming no receipt, taken for none: the kept ones go again at their hold, and their answers name their orders.
        if (settled == UserManager::Settled::NoSend) {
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
    PurchaseWindows::showCredit(params);
    if (VUVIVO* platform = VUVIVO::getInstance()) platform->logPurchaseSuccess("purchase", params);
}

void PurchaseSuccessHandler::onError(int /*status*/, const engine::ValueMap& params) {
    // Refused: sending it again would be refused again, and shown again. A
    // receipt's window shows once refusals certainly its own answer its sends,
    // posted by the receipts' book at the end of the frame; a refusal that can
    // be of no receipt the game knows shows now.
    UserManager* manager = UserManager::getInstance();
    const UserManager::Settled settled =
        manager != nullptr ? manager->refusePurchase(params) : UserManager::Settled::NoSend;
    if (settled == UserManager::Settled::Unclear) {
        engine::Log::info("PurchaseSuccessHandler refusal names no order and could be another receipt's: none ended");
    }
    if (settled == UserManager::Settled::NoSend) PurchaseWindows::show(notice::kUiExchangeError, params);
}
