#include "Logic/User/Handler/ReviveHeroHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<ReviveHeroHandler> ReviveHeroHandler::getInstance() {
    static const std::shared_ptr<ReviveHeroHandler> instance(new ReviveHeroHandler());
    return instance;
}

ReviveHeroHandler::~ReviveHeroHandler() = default;

void ReviveHeroHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void ReviveHeroHandler::onSuccess(const engine::ValueMap& params) {
    if (user_answer::hasText(params, "target_id")) GameUser::getInstance()->addGeneral(params);
    user_answer::post("ui_revive_hero_ok");
}

void ReviveHeroHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
