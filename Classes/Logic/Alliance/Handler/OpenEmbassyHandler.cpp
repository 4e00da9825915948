#include "Logic/Alliance/Handler/OpenEmbassyHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<OpenEmbassyHandler> OpenEmbassyHandler::getInstance() {
    static const std::shared_ptr<OpenEmbassyHandler> instance(new OpenEmbassyHandler());
    return instance;
}

OpenEmbassyHandler::~OpenEmbassyHandler() = default;

void OpenEmbassyHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void OpenEmbassyHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyEmbassy(params, notice::kUiGetAllianceReinforceListOk);
}

void OpenEmbassyHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceReinforceListError, params);
}
