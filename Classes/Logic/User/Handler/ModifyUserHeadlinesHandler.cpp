/*
 * Sets the headline on the player's own profile. Text and profile are both needed, or nothing is
 * posted. The setter runs before the two notices, so their listeners read the new headline.
 */
#include "Logic/User/Handler/ModifyUserHeadlinesHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ModifyUserHeadlinesHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "headlines")) return;
    const std::shared_ptr<LordInfo> lord = GameUser::getInstance()->getLordInfo();
    if (!lord) return;
    lord->setHeadLines(try_get_string_value(params, "headlines", ""));
    user_answer::post(notice::kUiLordInfoUpdated);
    user_answer::post(notice::kUiModifyUserHeadlinesOk);
}
