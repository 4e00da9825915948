#include "Logic/Alliance/Handler/DismissAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<DismissAllianceHandler> DismissAllianceHandler::getInstance() {
    static const std::shared_ptr<DismissAllianceHandler> instance(new DismissAllianceHandler());
    return instance;
}

DismissAllianceHandler::~DismissAllianceHandler() = default;

void DismissAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DismissAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "flag")) post(notice::kUiDismissAllianceOk, params);
}

void DismissAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiDismissAllianceError, params);
}
