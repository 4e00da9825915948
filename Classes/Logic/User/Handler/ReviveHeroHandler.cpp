/*
 * Stores the hero only when the target id is a text; the notice is posted either way.
 */
#include "Logic/User/Handler/ReviveHeroHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ReviveHeroHandler::onSuccess(const engine::ValueMap& params) {
    if (user_answer::hasText(params, "target_id")) GameUser::getInstance()->addGeneral(params);
    user_answer::post(notice::kUiReviveHeroOk);
}
