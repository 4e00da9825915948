#include "Logic/User/Handler/ModifyNicknameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ModifyNicknameHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "nickname")) {
        user_answer::logMissing("ModifyNicknameHandler", "nickname");
        return;
    }
    GameUser::getInstance()->setUserName(try_get_string_value(params, "nickname", ""));
    user_answer::post("ui_modity_username_ok");
    user_answer::queueUseItem(user_answer::kLordNameItem);
}
