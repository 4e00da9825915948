#include "Logic/Event/Handler/GetKingdomEventAllianceDetailHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

namespace {
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
}  // namespace

std::shared_ptr<GetKingdomEventAllianceDetailHandler> GetKingdomEventAllianceDetailHandler::getInstance() {
    static const std::shared_ptr<GetKingdomEventAllianceDetailHandler> instance(new GetKingdomEventAllianceDetailHandler());
    return instance;
}

GetKingdomEventAllianceDetailHandler::~GetKingdomEventAllianceDetailHandler() = default;

void GetKingdomEventAllianceDetailHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetKingdomEventAllianceDetailHandler::onSuccess(const engine::ValueMap& params) {
    if (!isValueVector(params, "alliance_member_score")) return;
    if (EventDataManager* store = EventDataManager::getInstance())
        store->addKingdomEventMemberScores(params.at("alliance_member_score").asValueVector());
    post(notice::kUiKingdomEventAllianceDetailUpdated);
}

void GetKingdomEventAllianceDetailHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
