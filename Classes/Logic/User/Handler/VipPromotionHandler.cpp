#include "Logic/User/Handler/VipPromotionHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void VipPromotionHandler::onSuccess(const engine::ValueMap& params) {
    const std::shared_ptr<VipData> vip = GameUser::getInstance()->getVipData();
    if (!vip) return;
    vip->fromValueMap(params);
    user_answer::post("ui_vip_info_updated");
}
