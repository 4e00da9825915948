#include "Logic/Event/Handler/GetAllianceActivityEventDetailHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

namespace {
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
}  // namespace

std::shared_ptr<GetAllianceActivityEventDetailHandler> GetAllianceActivityEventDetailHandler::getInstance() {
    static const std::shared_ptr<GetAllianceActivityEventDetailHandler> instance(new GetAllianceActivityEventDetailHandler());
    return instance;
}

GetAllianceActivityEventDetailHandler::~GetAllianceActivityEventDetailHandler() = default;

void GetAllianceActivityEventDetailHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceActivityEventDetailHandler::onSuccess(const engine::ValueMap& params) {
    if (!isValueVector(params, "alliance_member_score")) return;
    if (EventDataManager* store = EventDataManager::getInstance())
        store->addEventMemberScores(params.at("alliance_member_score").asValueVector());
    post(notice::kUiGetAllianceActivityEventDetailOk);
}

void GetAllianceActivityEventDetailHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
