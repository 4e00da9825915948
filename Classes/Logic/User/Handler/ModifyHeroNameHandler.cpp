/*
 * Renames the own hero. The text check comes first and ends the handler; a missing hero only skips
 * the setter, so the notices and item events do not prove that a name was set.
 */
#include "Logic/User/Handler/ModifyHeroNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ModifyHeroNameHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "hero_name")) return;
    if (const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral()) {
        hero->setName(try_get_string_value(params, "hero_name", ""));
    }
    user_answer::post(notice::kUiModifyHeroNameOk);
    user_answer::post(notice::kUiHeroInfoUpdated);
    user_answer::queueUseItem(user_answer::kHeroNameItem);
}
