/*
 * Relays a battle animation to observers as a notice and as queued events, without checking its
 * content.
 */
#include "Logic/World/Handler/PushBattleAnimationHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void PushBattleAnimationHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kWorldPushBattleAnimation, params);
    building_answer::queueEvents(notice::kWorldPushBattleAnimation, engine::Value(params));
}

// Shares its notice with MarchHandler's refusal, so observers of that one react here too.
void PushBattleAnimationHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiMarchError, params);
}
