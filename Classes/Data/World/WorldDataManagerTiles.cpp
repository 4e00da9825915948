// The tiles of the world data store: looked up, hidden and merged from the
// map answers. Each hold of the tile lock covers one map operation or the
// swap of one re-read record; tiles are read from the answer off the lock.
#include <unordered_set>
#include <utility>

#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"

namespace {
constexpr const char* kOwner = "WorldDataManager";
constexpr std::size_t kTileBuckets = 10;
}  // namespace

template <typename Step>
bool WorldDataManager::runTileStep(Step&& body) const {
    return run_locked(kOwner, tileMutex_, std::forward<Step>(body));
}

std::shared_ptr<TileData> WorldDataManager::getTileData(int64_t tileId) const {
    std::shared_ptr<TileData> found;
    runTileStep([&] {
        const auto it = tileDatas_.find(tileId);
        if (it != tileDatas_.end() && it->second && it->second->getType() != TileData::None) found = it->second;
    });
    return found;
}

std::shared_ptr<TileData> WorldDataManager::getTileData(const WorldPoint& tile) const {
    return getTileData(TileData::generateId(tile));
}

void WorldDataManager::resetTileData(int64_t tileId) {
    runTileStep([&] {
        const auto it = tileDatas_.find(tileId);
        if (it != tileDatas_.end() && it->second) it->second->setType(TileData::None);
    });
}

void WorldDataManager::resetTileData(const WorldPoint& tile) { resetTileData(TileData::generateId(tile)); }

void WorldDataManager::addTileDatas(const engine::ValueMap& answer) {
    static const engine::ValueVector kNone;
    const bool hasTiles = isValueVector(answer, "map_data");
    // The tiles a single-tile request named: one the answer no longer holds is gone.
    if (hasTiles && isValueVector(answer, "cross_map_points")) {
        for (const engine::Value& point : try_get_value_vector(answer, "cross_map_points", kNone)) {
            const int64_t tileId = point.asInt64();
            runTileStep([&] { tileDatas_.erase(tileId); });
        }
    }
    if (!hasTiles) return;

    const GameUser* user = GameUser::getInstance();
    const int32_t ownWorldServer = user != nullptr ? user->getWorldServerId() : 0;
    // The answer's records by id; the first record of an id stays.
    TileDataMap batch(kTileBuckets);
    // Ids whose stored record could not be re-read: their new record takes its place.
    std::unordered_set<int64_t> replaced;
    for (const engine::Value& element : try_get_value_vector(answer, "map_data", kNone)) {
        // Only a value map describes a tile.
        if (element.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& tile = element.asValueMap();
        const WorldPoint position{static_cast<float>(try_get_int_value(tile, "x", 0)),
                                  static_cast<float>(try_get_int_value(tile, "y", 0)),
                                  static_cast<float>(try_get_int_value(tile, "server_id", ownWorldServer))};
        const int64_t tileId = TileData::generateId(position);
        TileData::Fill fill = TileData::readFill(tile);
        bool reread = false;
        const bool failed = !runTileStep([&] {
            const auto it = tileDatas_.find(tileId);
            if (it == tileDatas_.end() || !it->second) return;
            it->second->applyFill(std::move(fill));
            batch.emplace(tileId, it->second);
            reread = true;
        });
        if (reread) continue;
        auto record = std::make_shared<TileData>();
        record->applyFill(std::move(fill));
        if (batch.emplace(tileId, std::move(record)).second && failed) replaced.insert(tileId);
    }
    for (auto& entry : batch) {
        runTileStep([&] {
            // A present id already holds the same record, unless its re-read failed.
            if (replaced.count(entry.first) != 0) {
                tileDatas_[entry.first] = entry.second;
            } else {
                tileDatas_.emplace(entry.first, entry.second);
            }
        });
    }
}

void WorldDataManager::resetTileDatas() {
    runTileStep([this] {
        if (!tileDatas_.empty()) TileDataMap(kTileBuckets).swap(tileDatas_);
    });
}
