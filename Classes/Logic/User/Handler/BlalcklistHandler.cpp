/*
 * Updates the player's blacklist from the answer before posting, so observers that read the list
 * see the new entries.
 */
#include "Logic/User/Handler/BlalcklistHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"

void BlalcklistHandler::onSuccess(const engine::ValueMap& params) {
    GameUser::getInstance()->updateBlacklistDatas(params);
    user_answer::post(UserManager::kBlacklistUpdated);
}
