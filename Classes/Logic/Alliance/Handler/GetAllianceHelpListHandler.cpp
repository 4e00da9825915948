#include "Logic/Alliance/Handler/GetAllianceHelpListHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<GetAllianceHelpListHandler> GetAllianceHelpListHandler::getInstance() {
    static const std::shared_ptr<GetAllianceHelpListHandler> instance(new GetAllianceHelpListHandler());
    return instance;
}

GetAllianceHelpListHandler::~GetAllianceHelpListHandler() = default;

void GetAllianceHelpListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceHelpListHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyHelpPage(params);
}

void GetAllianceHelpListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceHelpListError, params);
}
