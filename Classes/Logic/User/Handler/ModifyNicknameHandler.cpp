/*
 * Renames the player, then announces the change and the used item. The early return keeps the
 * fallback of try_get_string_value from ever becoming the name.
 */
#include "Logic/User/Handler/ModifyNicknameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "base/Log.h"

void ModifyNicknameHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "nickname")) {
        ENGINE_ASSERT_LOG();
        return;
    }
    GameUser::getInstance()->setUserName(try_get_string_value(params, "nickname", ""));
    user_answer::post(notice::kUiModityUsernameOk);
    user_answer::queueUseItem(user_answer::kLordNameItem);
}
