#include "Logic/User/Handler/ResearchHandlers.h"

#include <memory>
#include <set>

#include "Constants/ValueMapUtils.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/ResearchQueue.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

using building_answer::post;
using building_answer::queueEvents;

namespace {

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

// The queue waiting for its finish that an answer without "queue", or a
// refusal, ends: the one of a technology the answer's "node" names, else the
// one whose finish went first (the server answers in the order it was asked).
std::shared_ptr<ResearchQueue> answeredQueue(const engine::ValueMap& params) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return nullptr;
    std::set<int> techs;
    if (isValueMap(params, "node")) {
        for (const auto& entry : params.at("node").asValueMap()) techs.insert(engine::Value(entry.first).asInt());
    }
    // A copy: the store may change meanwhile.
    const BuildingDataManager::ResearchQueueMap queues = city->getResearchQueues();
    std::shared_ptr<ResearchQueue> oldest;
    for (const auto& [id, queue] : queues) {
        if (!queue || !queue->isPending()) continue;
        if (techs.count(queue->getTechId()) != 0) return queue;
        if (!oldest || queue->getPendingSince() < oldest->getPendingSince()) oldest = queue;
    }
    return oldest;
}

void restoreAnswered(const engine::ValueMap& params) {
    const std::shared_ptr<ResearchQueue> queue = answeredQueue(params);
    if (!queue) return;
    queue->setPending(false);
    post(notice::kUiResearchQueuesUpdated);
}

}  // namespace

void ResearchHandler::onSuccess(const engine::ValueMap& params) {
    const bool node = storeAnswer(params);
    post(notice::kUiResearchQueuesUpdated);
    post(notice::kUiTechUpdated, params);
    if (node) queueEvents("ui_research_ok", params.at("node"));
}

void ResearchImmediateHandler::onSuccess(const engine::ValueMap& params) {
    const bool node = storeAnswer(params);
    post(notice::kUiResearchCompleteOk);
    post(notice::kUiResearchQueuesUpdated);
    post(notice::kUiTechUpdated);
    if (node) queueEvents(notice::kUiResearchCompleteOk, params.at("node"));
}

void ResearchCompleteHandler::onSuccess(const engine::ValueMap& params) {
    // An answer that did not replace its queue gives it back: it is due again.
    if (!isValueMap(params, "queue")) restoreAnswered(params);
    const bool node = storeAnswer(params);
    post(notice::kUiResearchQueuesUpdated);
    post(notice::kUiTechUpdated);
    if (node) queueEvents(notice::kUiResearchCompleteOk, params.at("node"));
}

void ResearchCompleteHandler::onError(int /*status*/, const engine::ValueMap& params) { restoreAnswered(params); }

void CancelResearchHandler::onSuccess(const engine::ValueMap& params) {
    storeQueue(params);
    post(notice::kUiResearchQueuesUpdated);
}
