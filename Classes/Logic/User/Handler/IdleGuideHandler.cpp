/*
 * Adds the record before posting, so listeners find the new current guide; an answer without
 * idle_item changes and posts nothing.
 */
#include "Logic/User/Handler/IdleGuideHandler.h"

#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void IdleGuideHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "idle_item")) return;
    IdleGuideDesc::addCurrentIdleGuideDesc(user_answer::mapAt(params, "idle_item"));
    user_answer::post(kIdleGuideUpdate);
}
