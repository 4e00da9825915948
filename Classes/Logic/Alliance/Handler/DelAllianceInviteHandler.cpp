#include "Logic/Alliance/Handler/DelAllianceInviteHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<DelAllianceInviteHandler> g_instance;
}  // namespace

std::shared_ptr<DelAllianceInviteHandler> DelAllianceInviteHandler::getInstance() {
    if (g_instance == nullptr) g_instance = std::shared_ptr<DelAllianceInviteHandler>(new DelAllianceInviteHandler());
    return g_instance;
}

DelAllianceInviteHandler::~DelAllianceInviteHandler() = default;

void DelAllianceInviteHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DelAllianceInviteHandler::onSuccess(const engine::ValueMap& params) {
    post("ui_delete_alliance_invite_ok", params);
}

void DelAllianceInviteHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_delete_alliance_invite_error");
}
