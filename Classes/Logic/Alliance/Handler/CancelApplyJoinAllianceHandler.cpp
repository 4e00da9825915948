#include "Logic/Alliance/Handler/CancelApplyJoinAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<CancelApplyJoinAllianceHandler> g_instance;
}  // namespace

std::shared_ptr<CancelApplyJoinAllianceHandler> CancelApplyJoinAllianceHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<CancelApplyJoinAllianceHandler>(new CancelApplyJoinAllianceHandler());
    return g_instance;
}

CancelApplyJoinAllianceHandler::~CancelApplyJoinAllianceHandler() = default;

void CancelApplyJoinAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CancelApplyJoinAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance_id")) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
            data->removeAllianceMyApplication(params.at("alliance_id").asString());
        }
    }
    post("ui_cancel_apply_join_alliance_ok", params);
}

void CancelApplyJoinAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_cancel_apply_join_alliance_error", params);
}
