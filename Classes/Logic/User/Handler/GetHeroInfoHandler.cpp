/*
 * Stores a hero and announces it, but only for an answer with a target_id; otherwise it neither
 * stores nor posts.
 */
#include "Logic/User/Handler/GetHeroInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetHeroInfoHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "target_id")) return;
    GameUser::getInstance()->addGeneral(params);
    user_answer::post(notice::kUiHeroInfoUpdated);
}
