#include "Logic/User/Handler/VipPromotionHandler.h"

#include "Logic/User/Handler/PushVipInfoHandler.h"

// The promotion's answer is the VIP record the push carries.
void VipPromotionHandler::onSuccess(const engine::ValueMap& params) {
    PushVipInfoHandler::getInstance()->onSuccess(params);
}
