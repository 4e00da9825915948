/*
 * Lets the player's VIP record read the push and then tells the screens; without a record no
 * notice is posted. VipPromotionHandler calls onSuccess directly, so a change here alters that
 * answer too.
 */
#include "Logic/User/Handler/PushVipInfoHandler.h"

#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void PushVipInfoHandler::onSuccess(const engine::ValueMap& params) {
    const std::shared_ptr<VipData> vip = GameUser::getInstance()->getVipData();
    if (!vip) return;
    vip->fromValueMap(params);
    engine::NotificationCenter::getInstance().postNotification(notice::kUiVipInfoUpdated);
}

void PushVipInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
