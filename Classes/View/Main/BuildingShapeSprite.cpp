/*
 * Builds a wall piece from its shape row and keeps its builder overlays in step with the queue
 * they were made for. The picture follows the highest level building of the row's type. The show
 * methods pass through acts first, then place a badge as a child or a hammer and fence through
 * addOverlay. Each overlay carries its queue's id, which update polls on every tenth frame to drop
 * overlays whose work has ended. Leaving the scene detaches the overlays, and the destructor gives
 * up their references.
 */
#include "View/Main/BuildingShapeSprite.h"

#include <new>

#include "2d/SkeletonNode.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "View/Main/BuildingLevel.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/CityHitMask.h"
#include "base/RefCounted.h"

namespace {
constexpr int kBadgeZ = 20;
}  // namespace

// Compares whole names without an extension, so "building_101700_3" or "building_101700.png" does
// not match.
bool BuildingShapeSprite::isMainWallPicture(const std::string& name) {
    return name == "building_101700" || name == "building_101700_1" || name == "building_101700_2" ||
           name == "building_101700_b" || name == "building_101700_1_b" || name == "building_101700_2_b";
}

BuildingShapeSprite* BuildingShapeSprite::create(const std::shared_ptr<BuildingShapeDesc>& shape,
                                                 engine::Node* overlay) {
    return engine::initAutoreleased(new (std::nothrow) BuildingShapeSprite(), shape, overlay);
}

// Pays back the retain made in addOverlay. The badge is left out because it is a plain child with
// no extra reference.
BuildingShapeSprite::~BuildingShapeSprite() {
    dropOverlay(hammer);
    dropOverlay(fence);
}

bool BuildingShapeSprite::init(const std::shared_ptr<BuildingShapeDesc>& shape, engine::Node* overlay) {
    if (shape == nullptr) return false;
    // Without any building of this type the piece is still drawn, with the picture for level 1.
    const std::shared_ptr<Building> wall = Building::getHighestLevelBuilding(shape->getBuildingItemId());
    const int level = wall != nullptr ? wall->getLevel() : 1;
    const BuildingShapeIconInfo& icon = shape->getIconInfo(level);
    if (!engine::Sprite::initWithSpriteFrameName(icon.name + ".png")) return false;
    overlayNode = overlay;
    // The anchor is the middle of the bottom edge, so the position is the piece's foot and the
    // overlays measure their height from there.
    setAnchorPoint(engine::Vec2(0.5f, 0));
    setPosition(static_cast<float>(icon.x), static_cast<float>(icon.y));
    setVisible(true);
    setTag(shape->getId());
    // isClicked finds the shape row again through this index.
    setDataIndex(shape->getId());
    scheduleUpdate();
    return true;
}

bool BuildingShapeSprite::acts(const std::shared_ptr<Building>& building, const std::string& name) const {
    return building != nullptr && isMainWallPicture(name) && building->getItemId() == kWallType;
}

// The retain happens even without an overlay node, so the release in dropOverlay always has its
// partner. The caller stores the node in its field as well, or nothing would release it.
void BuildingShapeSprite::addOverlay(engine::Node* node, int z) {
    node->retain();
    if (overlayNode != nullptr) overlayNode->addChild(node, z);
}

void BuildingShapeSprite::showBuildingLevel(const std::shared_ptr<Building>& building, const std::string& name) {
    if (levelBadge != nullptr || !acts(building, name)) return;
    levelBadge = city_sprite::addLevelBadge(this, *building, kBadgeZ);
}

void BuildingShapeSprite::showUpgradeArmature(const std::shared_ptr<Building>& building, const std::string& name) {
    showBuildingArmature(building, name);
    showBuildingFense(building, name);
}

// Does nothing while a hammer exists, so repeated calls are harmless. A later queue needs a new
// call after updateHammer has cleared the field.
void BuildingShapeSprite::showBuildingArmature(const std::shared_ptr<Building>& building, const std::string& name) {
    if (hammer != nullptr || !acts(building, name)) return;
    BuildingController* controller = BuildingController::getInstance();
    const std::shared_ptr<BuildingQueue> queue = controller != nullptr ? controller->getBuildingQueue(building) : nullptr;
    if (queue == nullptr) return;
    engine::SkeletonNode* node = city_sprite::makeAnimation("hammer", "Animation1");
    if (node == nullptr) return;
    // The hammer is not a child, so the piece's own position is added: a foot at y 100 and a
    // height of 200 put it at y 200.
    node->setPosition(city_sprite::plus(getPosition(), engine::Vec2(0, getContentSize().height * 0.5f)));
    node->setDataIndex(queue->getId());
    hammer = node;
    addOverlay(hammer, kOverlayZ);
}

void BuildingShapeSprite::showBuildingFense(const std::shared_ptr<Building>& building, const std::string& name) {
    if (fence != nullptr || !acts(building, name)) return;
    BuildingController* controller = BuildingController::getInstance();
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    if (controller == nullptr || tables == nullptr) return;
    const std::shared_ptr<BuildingQueue> queue = controller->getBuildingQueue(building);
    const std::shared_ptr<BuildingPosition> lot = tables->getBuildingPosition(building->getPos());
    if (queue == nullptr || lot == nullptr || lot->getConstruct().empty()) return;
    const std::string fenceName = lot->getConstruct();
    const auto& files = ThreadSafeFileUtils::getInstance();
    // The file is looked for before registering, so a lot whose fence has no animation file goes
    // without one.
    if (!files || !files->isAnimationExist(fenceName)) return;
    if (!city_sprite::registerAnimation(fenceName, city_sprite::kCityTexture, city_sprite::kCitySheet)) return;
    engine::SkeletonNode* node = city_sprite::makeAnimation(fenceName, fenceName);
    if (node == nullptr) return;
    node->setPosition(getPosition());
    node->setDataIndex(queue->getId());
    fence = node;
    addOverlay(fence, kOverlayZ);
}

namespace {
// Reads the queue id that the show methods stored on the node. A queue that can't be found counts
// as over, so an overlay can't outlive its queue's record.
bool queueOver(const engine::Node* node) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<BuildingQueue> queue =
        city != nullptr ? city->getBuildingQueue(static_cast<int>(node->getDataIndex())) : nullptr;
    return queue == nullptr || !queue->isBusy();
}
}  // namespace

void BuildingShapeSprite::updateHammer() {
    if (hammer != nullptr && queueOver(hammer)) dropOverlay(hammer);
}

void BuildingShapeSprite::updateFense() {
    if (fence != nullptr && queueOver(fence)) dropOverlay(fence);
}

bool BuildingShapeSprite::isClicked(engine::Touch* touch) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingShapeDesc> shape =
        tables != nullptr ? tables->getBuildingShapeDesc(static_cast<int>(getDataIndex())) : nullptr;
    if (shape == nullptr) return false;
    const std::shared_ptr<Building> wall = Building::getHighestLevelBuilding(shape->getBuildingItemId());
    // Unlike in init there is no fallback level here: a piece without a building is drawn but
    // can't be tapped.
    if (wall == nullptr) return false;
    const std::string file = "image/" + shape->getIconInfo(wall->getLevel()).name + ".epng";
    return CityHitMask::getInstance().isClicked(this, file, touch);
}

// A hit returns true even when no callback is set.
bool BuildingShapeSprite::onClicked(engine::Touch* touch) {
    if (!isClicked(touch)) return false;
    if (clickCallback) clickCallback(this);
    return true;
}

bool BuildingShapeSprite::onGuideClick(engine::Touch* touch) { return isClicked(touch); }

void BuildingShapeSprite::update(float) {
    // Tested before counting, so the first frame refreshes at once, then frames 10, 20 and so on.
    const bool due = frameCounter % kRefreshFrames == 0;
    ++frameCounter;
    if (!due) return;
    updateHammer();
    updateFense();
}

void BuildingShapeSprite::onExit() {
    // The overlays hang under another node and would stay on screen without this. The references
    // are kept, so both pointers remain valid until the destructor.
    if (hammer != nullptr) hammer->removeFromParent();
    if (fence != nullptr) fence->removeFromParent();
    engine::Sprite::onExit();
}
