#include "Data/World/WorldDataManager.h"

#include <new>
#include <utility>

#include "Data/World/TileData.h"

std::once_flag WorldDataManager::_once;
std::unique_ptr<WorldDataManager> WorldDataManager::_instance;

WorldDataManager* WorldDataManager::getInstance() {
    std::call_once(_once, initInstance);
    return _instance.get();
}

void WorldDataManager::initInstance() {
    _instance.reset(new (std::nothrow) WorldDataManager());
    if (_instance) _instance->init();
}

void WorldDataManager::init() {}

void WorldDataManager::resetAllData() {
    resetTileDatas();
    clearTileMapBookmarks();
    resetKingdomData();
    resetMarchData();
}
