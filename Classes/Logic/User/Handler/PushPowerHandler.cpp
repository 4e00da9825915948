/*
 * Writes the pushed power into the player's own lord record and then tells the screens.
 */
#include "Logic/User/Handler/PushPowerHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void PushPowerHandler::onSuccess(const engine::ValueMap& params) {
    // Without this test the default 0 below would overwrite the known power when the push lacks
    // the key.
    if (!valuemap_contains_key(params, "power")) return;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<LordInfo> lord = user->getLordInfo(user->getId());
    if (!lord) return;
    lord->setPower(try_get_longlong_value(params, "power", 0));
    engine::NotificationCenter::getInstance().postNotification(notice::kUiLordInfoUpdated);
}

void PushPowerHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
