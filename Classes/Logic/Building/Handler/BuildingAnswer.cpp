/*
 * Shared steps for handling a building answer: check its shape, store its "building" and "queue"
 * records, and tell the screens. The store functions test only that a record is present, so
 * wellFormed has to run before them to keep malformed data out of the city. Notices go out either
 * directly through the notification center or through the queue that carries UI events.
 */
#include "Logic/Building/Handler/BuildingAnswer.h"

#include "Constants/RecordId.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/MTNotificationQueue.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"

namespace building_answer {

void post(const std::string& name) { engine::NotificationCenter::getInstance().postNotification(name); }

void post(const std::string& name, const engine::ValueMap& answer) {
    // Observers copy what they keep; the map lives only during the post.
    engine::ValueMap object = answer;
    engine::NotificationCenter::getInstance().postNotification(name, &object);
}

// One payload serves both events. It is a local, which is why the copying form of the post is
// used.
void queueEvents(const std::string& name, const engine::Value& data, bool withSound) {
    const engine::ValueMap payload{{"name", name}, {"data", data}};
    MTNotificationQueue::postUICopy(UI_INFO_EVENT, &payload);
    if (withSound) MTNotificationQueue::postUICopy(UI_SOUND_EVENT, &payload);
}

// For events whose sound needs other data than the info line; here the sound is always queued.
void queueEvents(const std::string& name, const engine::Value& infoData, const engine::Value& soundData) {
    const engine::ValueMap info{{"name", name}, {"data", infoData}};
    MTNotificationQueue::postUICopy(UI_INFO_EVENT, &info);
    const engine::ValueMap sound{{"name", name}, {"data", soundData}};
    MTNotificationQueue::postUICopy(UI_SOUND_EVENT, &sound);
}

// Returns a reference, so the fallback is static and outlives the call. A map found in the answer
// is valid only as long as the answer itself.
const engine::ValueMap& mapAt(const engine::ValueMap& answer, const char* key) {
    static const engine::ValueMap none;
    return try_get_value_map(answer, key, none);
}

bool wellFormed(const engine::ValueMap& answer, const char* handler) {
    for (const char* key : {"building", "queue"}) {
        // Both records are optional, and so is the id within each. An answer with neither passes
        // this loop, while {"queue": 5} is refused as no map.
        if (!valuemap_contains_key(answer, key)) continue;
        if (!isValueMap(answer, key)) {
            engine::Log::info("%s: malformed answer, \"%s\" is not a map", handler, key);
            return false;
        }
        const engine::ValueMap& record = mapAt(answer, key);
        if (valuemap_contains_key(record, "id") && !isWholeNumber(record, "id")) {
            engine::Log::info("%s: malformed answer, the id of \"%s\" is no whole number", handler, key);
            return false;
        }
    }
    // The data manager supplies the rules for a building record, and its reason goes into the log.
    // An answer without a building has the empty map tested.
    const std::string refusal = BuildingDataManager::refusalOf(mapAt(answer, "building"));
    if (!refusal.empty()) {
        engine::Log::info("%s: malformed answer, %s", handler, refusal.c_str());
        return false;
    }
    // An infinite or NaN time is refused before it can reach the stored queue, where comparisons
    // with NaN would all be false.
    for (const char* time : {"starttime", "endtime", "expire_time"}) {
        if (isNonFiniteNumber(mapAt(answer, "queue"), time)) {
            engine::Log::info("%s: malformed answer, the \"%s\" of \"queue\" is no finite number", handler, time);
            return false;
        }
    }
    return true;
}

// For answers that must concern a building the city already holds. A missing id is looked up as 0,
// and a missing store counts as not found.
bool namesStoredBuilding(const engine::ValueMap& answer, const char* handler) {
    const engine::ValueMap& record = mapAt(answer, "building");
    BuildingDataManager* store = BuildingDataManager::getInstance();
    if (store != nullptr && store->getBuilding(try_get_int_value(record, "id", 0)) != nullptr) return true;
    engine::Log::info("%s: malformed answer, the city holds no building %s", handler,
                      valuemap_safe_get(record, "id").asString().c_str());
    return false;
}

// Without a "building" key the store is left alone, so an answer carrying only a queue does not
// add an empty building.
void storeBuilding(const engine::ValueMap& answer) {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    if (store != nullptr && valuemap_contains_key(answer, "building")) store->addBuilding(mapAt(answer, "building"));
}

// Independent of storeBuilding: either record can be stored without the other.
void storeQueue(const engine::ValueMap& answer) {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    if (store != nullptr && valuemap_contains_key(answer, "queue")) store->addBuildingQueue(mapAt(answer, "queue"));
}

}  // namespace building_answer
