/*
 * Creates the process-wide store on first use and empties it group by group on a reset, handing
 * that same reset to the helper that makes the instance.
 */
#include "Data/World/WorldDataManager.h"

#include <new>
#include <utility>

#include "Data/World/TileData.h"
#include "core/ProcessInstance.h"

WorldDataManager* WorldDataManager::getInstance() {
    return engine::process_instance::once<WorldDataManager>([] { return new (std::nothrow) WorldDataManager(); },
                                                            &WorldDataManager::resetAllData);
}

void WorldDataManager::init() {}

void WorldDataManager::resetAllData() {
    resetTileDatas();
    clearTileMapBookmarks();
    resetKingdomData();
    resetMarchData();
}
