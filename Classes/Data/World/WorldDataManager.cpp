#include "Data/World/WorldDataManager.h"

#include <new>
#include <utility>

#include "Data/World/TileData.h"

WorldDataManager* WorldDataManager::getInstance() {
    static const std::unique_ptr<WorldDataManager> instance = initInstance();
    return instance.get();
}

std::unique_ptr<WorldDataManager> WorldDataManager::initInstance() {
    std::unique_ptr<WorldDataManager> made(new (std::nothrow) WorldDataManager());
    if (made) made->init();
    return made;
}

void WorldDataManager::init() {}

void WorldDataManager::resetAllData() {
    resetTileDatas();
    clearTileMapBookmarks();
    resetKingdomData();
    resetMarchData();
}
