/*
 * Runs its checks from march to tile to gold and stops at the first that fails, returning that
 * check's refusal. The caller sets the tile id and cost first; validate charges nothing.
 */
#include "Logic/Battle/Validator/ScoutValidator.h"

#include <memory>

#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"

int64_t ScoutValidator::getTileDataId() const { return tileDataId_; }
void ScoutValidator::setTileDataId(int64_t tileDataId) { tileDataId_ = tileDataId; }
double ScoutValidator::getScoutCost() const { return scoutCost_; }
void ScoutValidator::setScoutCost(double scoutCost) { scoutCost_ = scoutCost; }

bool ScoutValidator::validate() {
    GameUser* user = GameUser::getInstance();
    if (!user->getIdleMarchQueue()) return refuse("W101001");
    const std::shared_ptr<TileData> tile = WorldDataManager::getInstance()->getTileData(tileDataId_);
    if (!tile) return refuse("tile data error");
    // The null test above must come first, since the tile is dereferenced here.
    if (tile->getIsGuard() != 0) return refuse("W101003");
    // Gold equal to the cost passes: 500 against 500 is accepted, 499 is refused.
    if (user->getVillage()->getGold() < scoutCost_) return refuse("W101002");
    return true;
}
