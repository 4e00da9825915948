/*
 * Answers questions about VIP levels and leads the player to a promotion, through the item if one
 * is held and through the shop if not. It keeps no state: the user, items and windows are looked
 * up on each call, and the button callbacks look up their managers again when they run.
 */
#include "Controller/VipController.h"

#include <memory>
#include <new>

#include "2d/Call.h"
#include "Config/Vip/VipDesc.h"
#include "core/ProcessInstance.h"
#include "Controller/ItemController.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "Logic/User/VipManager.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"

VipController* VipController::getInstance() {
    return engine::process_instance::once<VipController>([] { return new (std::nothrow) VipController(); });
}

int VipController::getMaxLevel() { return VipDesc::getCount(); }

bool VipController::checkCanAddVipPoints() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<VipData> vip = user != nullptr ? user->getVipData() : nullptr;
    if (vip == nullptr) return false;
    // With 10 level records, level 9 returns false here without an alert, while level 10 goes on
    // to the alert and true.
    if (vip->getLevel() < getMaxLevel()) return false;
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("W600020", "W600021", nullptr, "B100033");
    }
    // The answer does not depend on the alert: it is true even when there is no window controller
    // to show one.
    return true;
}

void VipController::showPromotionWindow(int itemId) {
    ItemController* items = ItemController::getInstance();
    if (items != nullptr && items->hasItem(itemId)) {
        // Nothing is promoted yet; doPromote runs only from the confirmation's callback.
        NewAlliancePopupLayer::showUseItemConfirm(itemId, std::function<void()>([] {
                                                      if (VipManager* vip = VipManager::getInstance()) vip->doPromote();
                                                  }));
        return;
    }
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showAlertWindow("W10000", "W60008", engine::Call::create([] {
                                 if (LogController* log = LogController::getInstance()) {
                                     // The header holds the source as a plain int, so it is cast
                                     // to the log's own type here. The source is logged before the
                                     // shop opens.
                                     log->logRecharge(
                                         static_cast<LogController::RechargeSource>(kPromotionRechargeSource));
                                 }
                                 if (UIManager* ui = UIManager::getInstance()) ui->showRechargeLayer();
                             }),
                             "B100197");
}
