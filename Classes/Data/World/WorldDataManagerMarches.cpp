// Other players' marches crossing the world map, by global march id, with the
// two indexes that trace a map sprite or footprint trail back to its march.
#include <utility>
#include <vector>

#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "base/SaturatingMath.h"

namespace {

constexpr const char* kOwner = "WorldDataManager";
// A march this close to its end (ms) leaves the map data.
constexpr int64_t kExpiryMargin = 5000;

std::string playerId() {
    GameUser* user = GameUser::getInstance();
    return user ? user->getId() : std::string();
}

}  // namespace

std::shared_ptr<MarchQueue> WorldDataManager::getMapMarchData(const std::string& globalId) const {
    return find_locked(kOwner, marchMutex_, mapMarchDatas_, globalId);
}

std::shared_ptr<MarchQueue> WorldDataManager::findBySpriteId(const MarchSpriteIds& index, const std::string& spriteId) {
    // Both look-ups under one lock: the map asks for each drawn march each frame.
    std::shared_ptr<MarchQueue> march;
    run_locked(kOwner, marchMutex_, [&] {
        rebuildMarchSpriteIds();
        const auto found = index.find(spriteId);
        if (found == index.end() || found->second.empty()) return;
        const auto held = mapMarchDatas_.find(found->second);
        if (held != mapMarchDatas_.end()) march = held->second;
    });
    return march;
}

std::shared_ptr<MarchQueue> WorldDataManager::getMapMarchDataBySpriteId(const std::string& spriteId) {
    return findBySpriteId(marchSpriteIds_, spriteId);
}

std::shared_ptr<MarchQueue> WorldDataManager::getMapMarchDataByFootprintId(const std::string& footprintId) {
    return findBySpriteId(marchFootprintIds_, footprintId);
}

WorldDataManager::MapMarchDatas WorldDataManager::getMapMarchDatas() const {
    MapMarchDatas snapshot(10);
    run_locked(kOwner, marchMutex_, [&] {
        for (const auto& entry : mapMarchDatas_) snapshot.insert(entry);
    });
    return snapshot;
}

void WorldDataManager::addMarchQueues(const engine::ValueMap& answer) {
    clearExpiredMarchQueues();
    MapMarchDatas batch(10);
    if (isValueVector(answer, "march_data")) {
        const std::string own = playerId();
        for (const engine::Value& element : answer.at("march_data").asValueVector()) {
            if (element.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& march = element.asValueMap();
            if (!valuemap_contains_key(march, "id") || !valuemap_contains_key(march, "uid")) continue;
            const std::string uid = try_get_string_value(march, "uid", "");
            if (uid == own) continue;
            const std::string globalId = MarchQueue::getMarchQueueGlobalId(uid, try_get_int_value(march, "id", 0));
            bool reread = false;
            const bool ran = run_locked(kOwner, marchMutex_, [&] {
                const auto stored = mapMarchDatas_.find(globalId);
                if (stored == mapMarchDatas_.end() || !stored->second) return;
                stored->second->fromValueMap(march);
                reread = true;
            });
            if (ran && reread) continue;
            auto record = std::make_shared<MarchQueue>();
            record->fromValueMap(march);
            batch.emplace(globalId, std::move(record));
        }
    }
    run_locked(kOwner, marchMutex_, [&] {
        for (auto& entry : batch) {
            if (!entry.second) continue;
            mapMarchDatas_.erase(entry.first);
            mapMarchDatas_.emplace(entry.first, std::move(entry.second));
        }
    });
    resetMarchQueueIds();
}

void WorldDataManager::clearExpiredMarchQueues() {
    const int64_t threshold = engine::saturatingAdd(GameUser::correctedNow(), kExpiryMargin);
    run_locked(kOwner, marchMutex_, [&] {
        std::vector<std::string> expired;
        for (const auto& entry : mapMarchDatas_) {
            if (!entry.second || entry.second->getEndTime() < threshold) expired.push_back(entry.first);
        }
        for (const std::string& globalId : expired) mapMarchDatas_.erase(globalId);
    });
}

void WorldDataManager::resetMarchQueueIds() {
    run_locked(kOwner, marchMutex_, [&] { marchSpriteIdsStale_ = true; });
}

void WorldDataManager::rebuildMarchSpriteIds() {
    if (!marchSpriteIdsStale_) return;
    if (!marchSpriteIds_.empty()) MarchSpriteIds(10).swap(marchSpriteIds_);
    if (!marchFootprintIds_.empty()) MarchSpriteIds(10).swap(marchFootprintIds_);
    for (const auto& entry : mapMarchDatas_) {
        if (!entry.second) continue;
        marchSpriteIds_.emplace(entry.second->getAnimationSpriteId(), entry.first);
        marchFootprintIds_.emplace(entry.second->getFootprintSpriteId(), entry.first);
    }
    marchSpriteIdsStale_ = false;
}

void WorldDataManager::resetMarchData() {
    run_locked(kOwner, marchMutex_, [&] {
        if (!mapMarchDatas_.empty()) MapMarchDatas(10).swap(mapMarchDatas_);
    });
}
