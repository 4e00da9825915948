#include "Logic/World/Handler/MapAnswer.h"

#include <memory>
#include <utility>

#include "Data/World/WorldDataManager.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/MTNotificationQueue.h"

namespace map_answer {

void storeAndQueue(const engine::ValueMap& answer, const char* notice) {
    if (WorldDataManager* store = WorldDataManager::getInstance()) {
        store->addTileDatas(answer);
        store->addMarchQueues(answer);
    }
    // A large answer dispatched shared goes over without a copy here; the
    // observers get a map of their own on the GL thread either way.
    if (std::shared_ptr<const engine::ValueMap> shared = SharedParamsScope::find(answer)) {
        MTNotificationQueue::postUIShared(notice, std::move(shared));
    } else {
        MTNotificationQueue::postUICopy(notice, &answer);
    }
}

}  // namespace map_answer
