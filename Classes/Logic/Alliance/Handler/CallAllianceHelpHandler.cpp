#include "Logic/Alliance/Handler/CallAllianceHelpHandler.h"

#include "Logic/Alliance/AllianceManager.h"
#include "core/NotificationCenter.h"

std::shared_ptr<CallAllianceHelpHandler> CallAllianceHelpHandler::getInstance() {
    static const std::shared_ptr<CallAllianceHelpHandler> instance(new CallAllianceHelpHandler());
    return instance;
}

CallAllianceHelpHandler::~CallAllianceHelpHandler() = default;

void CallAllianceHelpHandler::onSuccess(const engine::ValueMap& params) {
    if (params.find("flag") == params.end()) return;
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(AllianceManager::kCallHelpOk, &answer);
}

void CallAllianceHelpHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
