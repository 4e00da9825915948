/*
 * Turns a lot from the building tables into a sprite that answers taps. init() stores only the
 * lot's id, and each tap looks the lot up again by the data index, so a changed index means
 * another lot. After a hit, onClicked() searches the player's buildings first and considers
 * construction only when none stands there, so a tap leads to at most one of the occupied
 * callback, the empty callback and the alert.
 */
#include "View/Main/BuildingPositionSprite.h"

#include <new>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "View/Main/CityHitMask.h"
#include "base/RefCounted.h"

namespace {

std::shared_ptr<BuildingPosition> findLot(int id) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    return tables != nullptr ? tables->getBuildingPosition(id) : nullptr;
}

}  // namespace

BuildingPositionSprite* BuildingPositionSprite::create(const std::shared_ptr<BuildingPosition>& lot) {
    return engine::initAutoreleased(new (std::nothrow) BuildingPositionSprite(), lot);
}

BuildingPositionSprite::~BuildingPositionSprite() = default;

bool BuildingPositionSprite::init(const std::shared_ptr<BuildingPosition>& lot) {
    if (lot == nullptr || !engine::Sprite::initWithSpriteFrameName(lot->getIcon() + ".png")) return false;
    // The lot's x and y mark the middle of the picture's bottom edge: a picture 100 wide at x 300
    // spans 250 to 350 and rises from y.
    setAnchorPoint(engine::Vec2(0.5f, 0));
    setPosition(static_cast<float>(lot->getX()), static_cast<float>(lot->getY()));
    setVisible(true);
    positionId = lot->getId();
    setTag(positionId);
    setDataIndex(positionId);
    return true;
}

bool BuildingPositionSprite::isClicked(engine::Touch* touch) {
    const std::shared_ptr<BuildingPosition> lot = findLot(static_cast<int>(getDataIndex()));
    if (lot == nullptr) return false;
    return CityHitMask::getInstance().isClicked(this, "image/" + lot->getIcon() + ".epng", touch);
}

bool BuildingPositionSprite::onGuideClick(engine::Touch* touch) { return isClicked(touch); }

// True means the tap hit this lot, even if the matching callback is not set. False means a miss or
// an id without a lot in the tables.
bool BuildingPositionSprite::onClicked(engine::Touch* touch) {
    if (!isClicked(touch)) return false;
    const std::shared_ptr<BuildingPosition> lot = findLot(static_cast<int>(getDataIndex()));
    if (lot == nullptr) return false;
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city != nullptr) {
        // A copy: the callback may change the store.
        const BuildingDataManager::BuildingMap buildings = city->getBuildings();
        for (const auto& entry : buildings) {
            const std::shared_ptr<Building>& building = entry.second;
            // A record with status -1 does not occupy the lot for a tap, although isEmpty() counts
            // it.
            if (building == nullptr || building->getPos() != lot->getId() || building->getStatus() == -1) continue;
            if (occupiedLotCallback) occupiedLotCallback(building);
            return true;
        }
    }
    // A closed lot (lock 0) takes no building: it answers as a full one.
    if (lot->getLock() == 0 || !canBuildBuildingOnPosition(lot)) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200036", "W100002", nullptr, "B100033");
        }
    } else if (emptyLotCallback) {
        emptyLotCallback(this);
    }
    return true;
}

bool BuildingPositionSprite::canBuildBuildingOnPosition(const std::shared_ptr<BuildingPosition>& lot) {
    if (lot == nullptr) return false;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (tables == nullptr || city == nullptr) return false;
    for (int type : lot->getBuildings()) {
        const std::shared_ptr<BuildingDesc> desc = tables->getBuildingDesc(type);
        if (desc == nullptr) continue;
        const std::shared_ptr<BuildingConfig> config = BuildingConfig::getBuildingConfig(desc->getId(), desc->getMinLevel());
        if (config == nullptr) continue;
        // One type with room is enough. With 1 standing and a limit of 2 the answer is true; with
        // 2 standing the search goes on to the next type.
        if (city->getBuildingCountByType(type) < config->getNum()) return true;
    }
    return false;
}

bool BuildingPositionSprite::isEmpty() const {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // Without city data the lot counts as empty, whereas canBuildBuildingOnPosition() answers
    // false in that case.
    if (city == nullptr) return true;
    for (const auto& entry : city->getBuildings()) {
        if (entry.second != nullptr && entry.second->getPos() == positionId) return false;
    }
    return true;
}
