#include "Logic/User/Handler/RecruitHeroHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<RecruitHeroHandler> RecruitHeroHandler::getInstance() {
    static const std::shared_ptr<RecruitHeroHandler> instance(new RecruitHeroHandler());
    return instance;
}

RecruitHeroHandler::~RecruitHeroHandler() = default;

void RecruitHeroHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void RecruitHeroHandler::onSuccess(const engine::ValueMap& params) {
    user_answer::post("ui_recruit_hero_ok");
}

void RecruitHeroHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
