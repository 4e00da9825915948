/*
 * Has the hero read its record and skills from the answer, and posts the notices once both are in
 * place. With either map or the hero missing nothing changes, so half an answer cannot leave a new
 * record beside old skills.
 */
#include "Logic/User/Handler/ResetSkillPointHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ResetSkillPointHandler::onSuccess(const engine::ValueMap& params) {
    if (!isValueMap(params, "general") || !isValueMap(params, "skill")) return;
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (!hero) return;
    hero->fromValueMap(user_answer::mapAt(params, "general"));
    hero->addSkillDatas(user_answer::mapAt(params, "skill"));
    user_answer::post("ui_reset_skill_point_ok");
    user_answer::post(notice::kUiHeroInfoUpdated);
    // Only the info event carries the answer; the sound event gets a null value.
    if (valuemap_contains_key(params, "item_id")) {
        user_answer::queueEvents(user_answer::kUseItemOk, engine::Value(params), engine::Value());
    }
}
