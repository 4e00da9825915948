// The city view's lots, buildings and wall pieces: made once (lots) or on
// every building and queue change (buildings and wall), in depth order.
#include <memory>
#include <string>

#include "2d/SkeletonStore.h"
#include "2d/SpriteFrameCache.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/BuildingShapeSprite.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/VillageLayer.h"

namespace {
// A wall piece whose icon has this value for x or y has no place at the wall's current level and
// is left out.
constexpr int kUnset = BuildingShapeDesc::NO_PLACE;
}  // namespace

// Makes one sprite for each lot that has an icon and files it under the lot's id. updateBuildings
// later reads these sprites' heights for depth, and falls back to the building's own height where
// a lot has none.
void VillageLayer::initPosition() {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    if (tables == nullptr || lotLayer == nullptr) return;
    const BuildingPositionMap lots = tables->getBuildingPositions();
    for (const auto& entry : lots) {
        const std::shared_ptr<BuildingPosition>& lot = entry.second;
        if (lot == nullptr || lot->getIcon().empty()) continue;
        BuildingPositionSprite* sprite = BuildingPositionSprite::create(lot);
        if (sprite == nullptr) continue;
        lotLayer->addChild(sprite);
        lotSprites[lot->getId()] = sprite;
        // The depth needs the sprite's height, so it can only be worked out once the sprite
        // exists.
        sprite->setLocalZOrder(city_depth::of(city_depth::kLotBase, lot->getX(), lot->getY(),
                                              sprite->getContentSize().height));
        // A tap on an occupied lot acts as a tap on its building, by way of showBuilding. Both
        // callbacks hold a bare this, so the sprites must not outlive the layer.
        sprite->setOccupiedLotCallback([this](std::shared_ptr<Building> building) { showBuilding(building); });
        sprite->setEmptyLotCallback([this](BuildingPositionSprite* tapped) { showBuildingPositionSprite(tapped); });
    }
}

// Does its work once; later calls return at the flag. After that, onBuildingUpdated does the
// redrawing.
void VillageLayer::showBuildings() {
    if (armaturesLoaded) return;
    // The loop cuts names by count, so a path needs the seven characters "ui/new/" in front and a
    // four-character extension. The hammer path has 17 characters, and 17 - 7 - 4 leaves the 6 of
    // "hammer".
    buildingArmatureFiles = {"ui/new/hammer.csb", "ui/new/build_animation_01.csb", "ui/new/build_animation_02.csb"};
    engine::SkeletonStore& store = engine::SkeletonStore::getInstance();
    for (const std::string& file : buildingArmatureFiles) {
        // "ui/new/<name>.csb" is registered under <name>.
        const std::string name = file.substr(7, file.size() - 7 - 4);
        store.addFiles(name, city_sprite::kCityTexture, city_sprite::kCitySheet, file);
    }
    // Set before the sprites are made, because updateBuildings passes this flag to each new
    // BuildingSprite.
    armaturesLoaded = true;
    updateBuildingShapes();
    updateBuildings();
    initBuildingAnimation();
}

// Both sprite sets are thrown away and made again, so the edit state, tints and pulses of a move
// mode must be put back afterwards.
void VillageLayer::onBuildingUpdated(const engine::Notice&) {
    if (getParent() == nullptr || getMainScene() == nullptr) return;
    updateBuildingShapes();
    updateBuildings();
    // The move modes keep their look on the new sprites, and the picked
    // building is found again by its id.
    if (mode == Pick) {
        // Called directly, as there is no step from Pick to Edit. The changeMode(Pick) at its end
        // is refused because the mode is already Pick, and the mode stays as it was.
        enterEditMode();
    } else if (mode == Swap) {
        BuildingSprite* picked = getSelectedBuildingSprite();
        if (picked == nullptr || picked->getEditable() != BuildingSprite::EditableYes) {
            // The picked building is gone or can no longer move. Going through Edit clears the
            // pick and ends in Pick, so another building can be chosen.
            changeMode(Edit);
        } else {
            // enterEditMode zeroes the id when the mode is Edit, so it is kept here and written
            // back after the call.
            const int keepId = selectedBuildingId;
            mode = Edit;
            enterEditMode();  // pulses and edit state on every sprite, then Pick
            selectedBuildingId = keepId;
            mode = Swap;
            enterSwapMode();
        }
    }
}

// Pointers to the old building sprites must not be used after this call; hold the building's id
// and look the sprite up again.
void VillageLayer::updateBuildings() {
    for (auto& entry : buildingSprites) entry.second->removeFromParent();
    // Old sprites go before the managers are checked, so an early return leaves none of them on
    // the layer.
    game::map::clear(buildingSprites);
    BuildingDataManager* city = BuildingDataManager::getInstance();
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    BuildingController* controller = BuildingController::getInstance();
    if (city == nullptr || tables == nullptr || controller == nullptr || buildingLayer == nullptr) return;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    const BuildingDataManager::BuildingMap buildings = city->getBuildings();
    for (const auto& entry : buildings) {
        const std::shared_ptr<Building>& building = entry.second;
        // The wall is drawn piece by piece in updateBuildingShapes, so it gets no sprite here.
        if (building == nullptr || building->getItemId() == kWallType || building->getStatus() == -1) continue;
        if (frames.getSpriteFrameByName(controller->getBuildingImage(*building) + ".png") == nullptr) continue;
        if (building->getBuildingDesc() == nullptr || building->getBuildingConfig() == nullptr) continue;
        const std::shared_ptr<BuildingPosition> lot = tables->getBuildingPosition(building->getPos());
        if (lot == nullptr) continue;
        BuildingSprite* sprite = BuildingSprite::create(building, overlayNode, armaturesLoaded);
        if (sprite == nullptr) continue;
        buildingLayer->addChild(sprite);
        buildingSprites[building->getId()] = sprite;
        const auto lotSprite = lotSprites.find(lot->getId());
        // Taking the lot sprite's height keeps a building's depth the same whatever the size of
        // its own image.
        const float height = lotSprite != lotSprites.end() ? lotSprite->second->getContentSize().height
                                                           : sprite->getContentSize().height;
        const double base = lot->getOutside() == 1 ? city_depth::kOutsideBase : city_depth::kInsideBase;
        sprite->setLocalZOrder(city_depth::of(base, lot->getX(), lot->getY(), height));
        sprite->setClickCallback([this](BuildingSprite* tapped) { showBuildingSprite(tapped); });
    }
}

// Each wall row in the shape table may give one piece, and the pieces all show the level of the
// same highest wall building. Without such a building no piece is made.
void VillageLayer::updateBuildingShapes() {
    for (auto& entry : shapeSprites) entry.second->removeFromParent();
    game::map::clear(shapeSprites);
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    if (tables == nullptr || buildingLayer == nullptr) return;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    const BuildingShapeDescMap rows = tables->getBuildingShapeDescs();
    for (const auto& entry : rows) {
        const std::shared_ptr<BuildingShapeDesc>& row = entry.second;
        if (row == nullptr || row->getBuildingItemId() != kWallType) continue;
        const std::shared_ptr<Building> wall = Building::getHighestLevelBuilding(kWallType);
        if (wall == nullptr) continue;
        // Name and place both depend on the level, so a new wall level can change, move, add or
        // drop pieces. That is why they are made afresh.
        const BuildingShapeIconInfo icon = row->getIconInfo(wall->getLevel());
        if (icon.x == kUnset || icon.y == kUnset) continue;
        if (frames.getSpriteFrameByName(icon.name + ".png") == nullptr) continue;
        BuildingShapeSprite* piece = BuildingShapeSprite::create(row, overlayNode);
        if (piece == nullptr) continue;
        buildingLayer->addChild(piece);
        shapeSprites[row->getId()] = piece;
        piece->showBuildingLevel(wall, icon.name);
        piece->showUpgradeArmature(wall, icon.name);
        piece->setLocalZOrder(city_depth::of(city_depth::kOutsideBase, icon.x, icon.y, piece->getContentSize().height));
        piece->setClickCallback([this](BuildingShapeSprite* tapped) { showBuildingShapeSprite(tapped); });
    }
}
