#include "Logic/World/Handler/SetKingdomTitleHandler.h"

#include "Constants/WorldConstants.h"
#include "Logic/World/Handler/WorldAnswer.h"

std::shared_ptr<SetKingdomTitleHandler> SetKingdomTitleHandler::getInstance() {
    static const std::shared_ptr<SetKingdomTitleHandler> instance(new SetKingdomTitleHandler());
    return instance;
}

SetKingdomTitleHandler::~SetKingdomTitleHandler() = default;

void SetKingdomTitleHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void SetKingdomTitleHandler::onSuccess(const engine::ValueMap& params) {
    world_answer::applyKingdomTitles(params, UI_SET_KINGDOM_TITLE_OK);
}

void SetKingdomTitleHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
