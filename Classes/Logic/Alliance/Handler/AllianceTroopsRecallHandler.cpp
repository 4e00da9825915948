#include "Logic/Alliance/Handler/AllianceTroopsRecallHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<AllianceTroopsRecallHandler> AllianceTroopsRecallHandler::getInstance() {
    static const std::shared_ptr<AllianceTroopsRecallHandler> instance(new AllianceTroopsRecallHandler());
    return instance;
}

AllianceTroopsRecallHandler::~AllianceTroopsRecallHandler() = default;

void AllianceTroopsRecallHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void AllianceTroopsRecallHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyTroopMarch(params, "ui_recall_alliance_troops_ok");
}

void AllianceTroopsRecallHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_recall_alliance_troops_error", params);
}
