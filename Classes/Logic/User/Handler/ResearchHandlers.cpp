#include "Logic/User/Handler/ResearchHandlers.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

using building_answer::post;
using building_answer::queueEvents;

namespace {

constexpr const char* kQueuesUpdated = "ui_research_queues_updated";
constexpr const char* kTechUpdated = "ui_tech_updated";
constexpr const char* kCompleteOk = "ui_research_complete_ok";

// Stores "queue"; true when there was one.
bool storeQueue(const engine::ValueMap& params) {
    if (!isValueMap(params, "queue")) return false;
    if (BuildingDataManager* city = BuildingDataManager::getInstance()) {
        city->addResearchQueue(params.at("queue").asValueMap());
    }
    return true;
}

// Stores "queue" and "node"; true when there was a node.
bool storeAnswer(const engine::ValueMap& params) {
    storeQueue(params);
    if (!isValueMap(params, "node")) return false;
    GameUser::getInstance()->addTechDatas(params.at("node").asValueMap());
    return true;
}

void restorePending() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city != nullptr && city->restorePendingResearchQueues()) post(kQueuesUpdated);
}

}  // namespace

void ResearchHandler::onSuccess(const engine::ValueMap& params) {
    const bool node = storeAnswer(params);
    post(kQueuesUpdated);
    post(kTechUpdated, params);
    if (node) queueEvents("ui_research_ok", params.at("node"));
}

void ResearchImmediateHandler::onSuccess(const engine::ValueMap& params) {
    const bool node = storeAnswer(params);
    post(kCompleteOk);
    post(kQueuesUpdated);
    post(kTechUpdated);
    if (node) queueEvents(kCompleteOk, params.at("node"));
}

void ResearchCompleteHandler::onSuccess(const engine::ValueMap& params) {
    const bool node = storeAnswer(params);
    // A queue the answer did not replace still waits: it is due again.
    if (!isValueMap(params, "queue")) restorePending();
    post(kQueuesUpdated);
    post(kTechUpdated);
    if (node) queueEvents(kCompleteOk, params.at("node"));
}

void ResearchCompleteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) { restorePending(); }

void CancelResearchHandler::onSuccess(const engine::ValueMap& params) {
    storeQueue(params);
    post(kQueuesUpdated);
}
