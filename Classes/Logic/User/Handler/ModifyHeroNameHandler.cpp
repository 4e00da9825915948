#include "Logic/User/Handler/ModifyHeroNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<ModifyHeroNameHandler> ModifyHeroNameHandler::getInstance() {
    static const std::shared_ptr<ModifyHeroNameHandler> instance(new ModifyHeroNameHandler());
    return instance;
}

ModifyHeroNameHandler::~ModifyHeroNameHandler() = default;

void ModifyHeroNameHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void ModifyHeroNameHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "hero_name")) return;
    if (const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral()) {
        hero->setName(try_get_string_value(params, "hero_name", ""));
    }
    user_answer::post("ui_modify_hero_name_ok");
    user_answer::post("ui_hero_info_updated");
    user_answer::queueUseItem(user_answer::kHeroNameItem);
}

void ModifyHeroNameHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
