#include "Data/World/WorldDataManager.h"

#include <new>
#include <utility>

#include "Data/World/TileData.h"

WorldDataManager* WorldDataManager::getInstance() {
    static std::once_flag once;
    static std::unique_ptr<WorldDataManager> instance;
    std::call_once(once, [] { instance.reset(new (std::nothrow) WorldDataManager()); });
    return instance.get();
}

std::shared_ptr<TileData> WorldDataManager::getTileData(int64_t tileId) const {
    std::lock_guard<std::recursive_mutex> lock(tileMutex_);
    const auto found = tileDatas_.find(tileId);
    if (found == tileDatas_.end() || !found->second || found->second->getType() == TileData::None) return nullptr;
    return found->second;
}

void WorldDataManager::addTileData(int64_t tileId, std::shared_ptr<TileData> tile) {
    if (!tile) return;
    std::lock_guard<std::recursive_mutex> lock(tileMutex_);
    tileDatas_[tileId] = std::move(tile);
}

void WorldDataManager::resetAllData() {
    {
        std::lock_guard<std::recursive_mutex> lock(tileMutex_);
        tileDatas_.clear();
    }
    clearTileMapBookmarks();
    resetKingdomData();
    resetMarchData();
}
