/*
 * Applies a learned skill to the player's own hero and then announces it. All three fields and the
 * hero are checked before the first change, so an incomplete answer cannot update the skills
 * without the points.
 */
#include "Logic/User/Handler/LearnSkillPointHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void LearnSkillPointHandler::onSuccess(const engine::ValueMap& params) {
    if (!isValueMap(params, "node") || !user_answer::hasNumber(params, "skill_point") ||
        !user_answer::hasNumber(params, "monster_point"))
        return;
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (!hero) return;
    hero->updateSkillDatas(user_answer::mapAt(params, "node"));
    hero->setSkillPoint(try_get_int_value(params, "skill_point", 0));
    hero->setMonsterPoint(try_get_int_value(params, "monster_point", 0));
    user_answer::post(notice::kUiLearnSkillPointOk);
    // Skills and points are part of the hero, so listeners for the hero are told as well.
    user_answer::post(notice::kUiHeroInfoUpdated);
    user_answer::queueEvents(notice::kUiLearnSkillPointOk, engine::Value(params));
}
