#include "Logic/Alliance/Handler/DelAllianceInviteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<DelAllianceInviteHandler> DelAllianceInviteHandler::getInstance() {
    static const std::shared_ptr<DelAllianceInviteHandler> instance(new DelAllianceInviteHandler());
    return instance;
}

DelAllianceInviteHandler::~DelAllianceInviteHandler() = default;

void DelAllianceInviteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DelAllianceInviteHandler::onSuccess(const engine::ValueMap& params) {
    post(notice::kUiDeleteAllianceInviteOk, params);
}

void DelAllianceInviteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiDeleteAllianceInviteError);
}
