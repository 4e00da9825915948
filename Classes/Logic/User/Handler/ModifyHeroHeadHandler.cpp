/*
 * Sets the own hero's portrait. A missing number stops the handler, but a missing hero skips just
 * the setter: the notices and the use of the item are still announced.
 */
#include "Logic/User/Handler/ModifyHeroHeadHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ModifyHeroHeadHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "hero_head")) return;
    if (const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral()) {
        hero->setHead(try_get_int_value(params, "hero_head", 0));
    }
    user_answer::post(notice::kUiModifyHeroHeadOk);
    user_answer::post(notice::kUiHeroInfoUpdated);
    user_answer::queueUseItem(user_answer::kHeroHeadItem);
}
