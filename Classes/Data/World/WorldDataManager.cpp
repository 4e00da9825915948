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

void WorldDataManager::resetAllData() {
    resetTileDatas();
    clearTileMapBookmarks();
    resetKingdomData();
    resetMarchData();
}
