/*
 * Sets the portrait on the player's own profile. The number and the profile are both required: if
 * either is missing, nothing is posted or queued.
 */
#include "Logic/User/Handler/ModifyHeadHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ModifyHeadHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "head")) return;
    const std::shared_ptr<LordInfo> lord = GameUser::getInstance()->getLordInfo();
    if (!lord) return;
    lord->setHead(try_get_int_value(params, "head", 0));
    user_answer::post(notice::kUiModifyHeadOk);
    // The portrait is part of the profile, so its listeners are told too.
    user_answer::post(notice::kUiLordInfoUpdated);
    user_answer::queueUseItem(user_answer::kLordHeadItem);
}
