#include "Logic/World/Handler/PushBattleAnimationHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<PushBattleAnimationHandler> PushBattleAnimationHandler::getInstance() {
    static const std::shared_ptr<PushBattleAnimationHandler> instance(new PushBattleAnimationHandler());
    return instance;
}

PushBattleAnimationHandler::~PushBattleAnimationHandler() = default;

void PushBattleAnimationHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushBattleAnimationHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kWorldPushBattleAnimation, params);
    building_answer::queueEvents(notice::kWorldPushBattleAnimation, engine::Value(params));
}

void PushBattleAnimationHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiMarchError, params);
}
