#include "Logic/Alliance/Handler/QuitAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<QuitAllianceHandler> QuitAllianceHandler::getInstance() {
    static const std::shared_ptr<QuitAllianceHandler> instance(new QuitAllianceHandler());
    return instance;
}

QuitAllianceHandler::~QuitAllianceHandler() = default;

void QuitAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void QuitAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (requireKey(params, "flag", "QuitAllianceHandler")) post(notice::kUiQuitAllianceOk, params);
}

void QuitAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiQuitAllianceError, params);
}
