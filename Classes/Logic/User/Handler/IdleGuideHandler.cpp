#include "Logic/User/Handler/IdleGuideHandler.h"

#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Constants/ValueMapUtils.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<IdleGuideHandler> IdleGuideHandler::getInstance() {
    static const std::shared_ptr<IdleGuideHandler> instance(new IdleGuideHandler());
    return instance;
}

IdleGuideHandler::~IdleGuideHandler() = default;

void IdleGuideHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void IdleGuideHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "idle_item")) return;
    IdleGuideDesc::addCurrentIdleGuideDesc(user_answer::mapAt(params, "idle_item"));
    user_answer::post(kIdleGuideUpdate);
}

void IdleGuideHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
