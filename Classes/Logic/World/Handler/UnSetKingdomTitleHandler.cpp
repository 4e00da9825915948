#include "Logic/World/Handler/UnSetKingdomTitleHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

std::shared_ptr<UnSetKingdomTitleHandler> UnSetKingdomTitleHandler::getInstance() {
    static const std::shared_ptr<UnSetKingdomTitleHandler> instance(new UnSetKingdomTitleHandler());
    return instance;
}

UnSetKingdomTitleHandler::~UnSetKingdomTitleHandler() = default;

void UnSetKingdomTitleHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void UnSetKingdomTitleHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyKingdomTitles(params, UI_UNSET_KINGDOM_TITLE_OK);
}

void UnSetKingdomTitleHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
