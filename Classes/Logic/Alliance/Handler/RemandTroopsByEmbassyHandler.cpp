#include "Logic/Alliance/Handler/RemandTroopsByEmbassyHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<RemandTroopsByEmbassyHandler> RemandTroopsByEmbassyHandler::getInstance() {
    static const std::shared_ptr<RemandTroopsByEmbassyHandler> instance(new RemandTroopsByEmbassyHandler());
    return instance;
}

RemandTroopsByEmbassyHandler::~RemandTroopsByEmbassyHandler() = default;

void RemandTroopsByEmbassyHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void RemandTroopsByEmbassyHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyEmbassy(params, notice::kUiRepatriateAllianceReinforceOk);
}

void RemandTroopsByEmbassyHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiRepatriateAllianceReinforceError, params);
}
