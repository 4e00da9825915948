/*
 * Only posts the notice; nothing from the answer is stored or passed on here.
 */
#include "Logic/User/Handler/RecruitHeroHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void RecruitHeroHandler::onSuccess(const engine::ValueMap& params) { user_answer::post(notice::kUiRecruitHeroOk); }
