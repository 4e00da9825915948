/*
 * Builds a building's sprite and then keeps its signs and animations matched to the building's
 * current state, and also supplies the animation and badge helpers that the wall pieces use. init
 * settles the picture, place and ids first, since the later steps measure the picture and look
 * things up by those ids. From then on update polls the building and its queue on every tenth
 * frame and hides, drops or adds what has changed. Nodes in the overlay carry an extra reference,
 * while the fence, idle animation and badge are plain children, so the two groups are removed
 * differently. Edit mode hides the signs, and the editable and swappable queries answer with the
 * first reason that blocks a move.
 */
#include "View/Main/BuildingSprite.h"

#include <cstdio>
#include <new>

#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "View/Main/BuildingLevel.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/Main/CityHitMask.h"
#include "base/Log.h"
#include "base/RefCounted.h"

namespace city_sprite {

std::string animationFile(const std::string& name) { return "ui/new/" + name + ".csb"; }

bool registerAnimation(const std::string& name, const char* texture, const char* sheet) {
    if (name.empty()) return false;
    engine::SkeletonStore& store = engine::SkeletonStore::getInstance();
    store.addFiles(name, texture, sheet, animationFile(name));
    // The result comes from asking the store after the files were added, so files that gave no
    // data show up here as false.
    return store.hasData(name);
}

engine::SkeletonNode* makeAnimation(const std::string& name, const std::string& movement) {
    engine::SkeletonNode* node = engine::SkeletonNode::create(name);
    if (node == nullptr) return nullptr;
    // A node without an animator is still returned; it just has no movement started.
    if (engine::SkeletonAnimator* animator = node->getAnimator()) animator->play(movement);
    return node;
}

// "12;-30" gives (12, -30), numbers after the second are ignored, and "12" alone fails. On failure
// out is left as it was.
bool badgeOffset(const std::string& positionSign, engine::Vec2& out) {
    if (positionSign.empty()) return false;
    const std::vector<float> values = getFloatVectorFromString(positionSign, ";");
    if (values.size() < 2) return false;
    out = engine::Vec2(values[0], values[1]);
    return true;
}

// Measures the host's width, so the host must have its picture before this call. A null result
// leaves the caller's field null, and a later call may try again.
BuildingLevel* addLevelBadge(engine::Node* host, const Building& building, int z) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingPosition> lot = tables != nullptr ? tables->getBuildingPosition(building.getPos()) : nullptr;
    if (host == nullptr || lot == nullptr || lot->getLock() == 0) return nullptr;
    engine::Vec2 offset;
    if (!badgeOffset(lot->getPositionSign(), offset)) return nullptr;
    BuildingLevel* badge = BuildingLevel::create(building.getLevel(), building.canUpgrade());
    if (badge == nullptr) return nullptr;
    badge->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The offset counts from the middle of the host's bottom edge: with a width of 200, "12;-30"
    // puts the badge at (112, -30).
    badge->setPosition(host->getContentSize().width * 0.5f + offset.x, offset.y);
    host->addChild(badge, z);
    return badge;
}

}  // namespace city_sprite

namespace {

std::shared_ptr<Building> findBuilding(int id) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    return city != nullptr ? city->getBuilding(id) : nullptr;
}

std::shared_ptr<BuildingPosition> findLot(int id) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    return tables != nullptr ? tables->getBuildingPosition(id) : nullptr;
}

// The type may move: a description whose move flag is set.
bool typeMoves(int type) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingDesc> desc = tables != nullptr ? tables->getBuildingDesc(type) : nullptr;
    return desc != nullptr && desc->getMove() != 0;
}

// Searches by building id, not queue id, and passes over null entries and idle queues. Without a
// city manager nothing counts as busy.
bool queueBusyOn(int buildingId) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return false;
    for (const auto& entry : city->getBuildingQueues()) {
        if (entry.second != nullptr && entry.second->getBuildingId() == buildingId && entry.second->isBusy()) return true;
    }
    return false;
}

// Either lot missing counts as differing.
bool sameSide(int lotA, int lotB) {
    const std::shared_ptr<BuildingPosition> a = findLot(lotA);
    const std::shared_ptr<BuildingPosition> b = findLot(lotB);
    return a != nullptr && b != nullptr && a->getOutside() == b->getOutside();
}

}  // namespace

BuildingSprite* BuildingSprite::create(const std::shared_ptr<Building>& building, engine::Node* overlay, bool loaded) {
    return engine::initAutoreleased(new (std::nothrow) BuildingSprite(), building, overlay, loaded);
}

// Only nodes that went through addOverlay are released here. The fence, idle animation and badge
// hold no extra reference, and releasing them would be one release too many.
BuildingSprite::~BuildingSprite() {
    dropOverlay(hammer);
    dropOverlay(bubble);
    dropOverlay(bubbleArmature);
}

bool BuildingSprite::init(const std::shared_ptr<Building>& building, engine::Node* overlay, bool) {
    if (!engine::Sprite::init()) return false;
    if (building == nullptr) {
        ENGINE_ASSERT_LOG();
        return false;
    }
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    // A missing description or configuration is logged and the sprite is still built; the later
    // steps check for what they need. A missing lot ends init, because the position comes from it.
    if (tables == nullptr || tables->getBuildingDesc(building->getItemId()) == nullptr) {
        engine::Log::assertion(__FILE__, "init", __LINE__);
    }
    if (building->getBuildingConfig() == nullptr) engine::Log::assertion(__FILE__, "init", __LINE__);
    const std::shared_ptr<BuildingPosition> lot = findLot(building->getPos());
    if (lot == nullptr) {
        engine::Log::assertion(__FILE__, "init", __LINE__);
        return false;
    }
    // Kept apart from the node's position, as the anchor point for the overlays, which are not
    // children of this sprite.
    basePosition = engine::Vec2(static_cast<float>(lot->getX()), static_cast<float>(lot->getY()));
    buildingType = building->getItemId();
    buildingId = building->getId();
    overlayNode = overlay;
    BuildingController* controller = BuildingController::getInstance();
    // Has to come before the badge, signs and animations, which are placed by this picture's
    // content size.
    if (controller != nullptr) setSpriteFrame(controller->getBuildingImage(*building) + ".png");
    setAnchorPoint(engine::Vec2(0.5f, 0));
    setPosition(basePosition);
    setVisible(true);
    // isClicked looks the building up by this index, and updateUpgradeArmature compares it with
    // the queue's building id.
    setDataIndex(buildingId);
    initLevel(building);
    initBubble();
    initBubbleArmature();
    showUpgradeArmature(building);
    showBuildingArmature(building);
    scheduleUpdate();
    return true;
}

// Retains even when there is no overlay node, so each node stored in an overlay field can later go
// through dropOverlay. Nodes added as children must not come through here.
void BuildingSprite::addOverlay(engine::Node* node, int z) {
    node->retain();
    if (overlayNode != nullptr) overlayNode->addChild(node, z);
}

void BuildingSprite::initLevel(const std::shared_ptr<Building>& building) {
    if (levelBadge != nullptr || building == nullptr) return;
    levelBadge = city_sprite::addLevelBadge(this, *building, kBadgeZ);
}

// Makes the sign once; a type without a tip image gets none, and updateBubble then returns at
// once.
void BuildingSprite::initBubble() {
    if (bubble != nullptr) return;
    BuildingController* controller = BuildingController::getInstance();
    if (controller == nullptr) return;
    const std::string image = controller->getBuildingTipImage(buildingType);
    if (image.empty()) return;
    engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(image);
    // A missing picture frame still gives a sign, only an empty one, so the visibility logic has a
    // node to work on.
    if (sign == nullptr) sign = engine::Sprite::create();
    if (sign == nullptr) return;
    sign->setAnchorPoint(engine::Vec2(0.5f, 0));
    sign->setVisible(true);
    // The sign's height above the foot: for a picture 200 high it is 100 for kGraveType and 160
    // for the other types.
    const float share = buildingType == kGraveType ? 0.5f : 0.8f;
    sign->setPosition(city_sprite::plus(basePosition, engine::Vec2(0, getContentSize().height * share)));
    bubble = sign;
    addOverlay(bubble, kOverlayZ);
    // Sets the right visibility now; otherwise the sign would show until the first refresh.
    updateBubble();
}

// Leaves the sign as it is when the building can't be found. Status 1 hides it whatever the
// controller says; otherwise it shows if the controller allows it and edit mode is off.
void BuildingSprite::updateBubble() {
    if (bubble == nullptr) return;
    const std::shared_ptr<Building> building = findBuilding(buildingId);
    if (building == nullptr) return;
    if (building->getStatus() == 1) {
        bubble->setVisible(false);
        return;
    }
    BuildingController* controller = BuildingController::getInstance();
    bubble->setVisible(controller != nullptr && controller->canShowBuildingTip(buildingId, buildingType) && !editMode);
}

// Needs both a skeleton name and an animation name for the type, and data in the store, before a
// node is made.
void BuildingSprite::initBubbleArmature() {
    if (bubbleArmature != nullptr) return;
    BuildingController* controller = BuildingController::getInstance();
    if (controller == nullptr) return;
    const std::string name = controller->getBuildingTipArmature(buildingType);
    const std::string animation = controller->getBuildingTipAnimation(buildingType);
    if (name.empty() || animation.empty()) return;
    if (!city_sprite::registerAnimation(name, city_sprite::kAnimationTexture, city_sprite::kAnimationSheet)) return;
    engine::SkeletonNode* node = city_sprite::makeAnimation(name, animation);
    if (node == nullptr) return;
    node->setPosition(city_sprite::plus(basePosition, engine::Vec2(0, getContentSize().height * 0.55f)));
    node->setVisible(true);
    // Remembers which animation is playing, so updateBubbleArmature can tell when the controller
    // names another one.
    node->setTextDataId(animation);
    bubbleArmature = node;
    addOverlay(bubbleArmature, kOverlayZ);
    updateBubbleArmature();
}

// Refreshes two things separately: the visibility, by the same rules as updateBubble, and the
// animation being played. The animation is brought up to date even while the sign is hidden.
void BuildingSprite::updateBubbleArmature() {
    if (bubbleArmature == nullptr) return;
    const std::shared_ptr<Building> building = findBuilding(buildingId);
    if (building == nullptr) return;
    BuildingController* controller = BuildingController::getInstance();
    if (controller == nullptr) return;
    if (building->getStatus() == 1) {
        bubbleArmature->setVisible(false);
    } else {
        bubbleArmature->setVisible(controller->canShowBuildingTipArmature(buildingType) && !editMode);
    }
    const std::string animation = controller->getBuildingTipAnimation(buildingType);
    // play is called on a change of name only, not at each refresh. An empty name keeps the
    // current animation.
    if (!animation.empty() && animation != bubbleArmature->getTextDataId()) {
        if (engine::SkeletonAnimator* animator = bubbleArmature->getAnimator()) animator->play(animation);
        bubbleArmature->setTextDataId(animation);
    }
}

std::shared_ptr<BuildingQueue> BuildingSprite::getBuildingQueue(const std::shared_ptr<Building>& building) const {
    BuildingController* controller = BuildingController::getInstance();
    return controller != nullptr ? controller->getBuildingQueue(building) : nullptr;
}

// Tied to one queue by the id stored on the node; without a queue for the building there is no
// hammer.
void BuildingSprite::initHammer(const std::shared_ptr<Building>& building) {
    if (hammer != nullptr) return;
    const std::shared_ptr<BuildingQueue> queue = getBuildingQueue(building);
    if (queue == nullptr) return;
    engine::SkeletonNode* node = city_sprite::makeAnimation("hammer", "Animation1");
    if (node == nullptr) return;
    node->setPosition(city_sprite::plus(basePosition, engine::Vec2(0, getContentSize().height * 0.5f)));
    node->setVisible(true);
    node->setDataIndex(queue->getId());
    hammer = node;
    addOverlay(hammer, kOverlayZ);
}

// Besides a queue, the fence needs the tables' consent, a construct name on the lot and an
// existing animation file. Each missing piece ends the call with no fence and the field still
// null.
void BuildingSprite::initFense(const std::shared_ptr<Building>& building) {
    if (fence != nullptr || building == nullptr) return;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    if (tables == nullptr || !tables->canShowFence(*building)) return;
    const std::shared_ptr<BuildingQueue> queue = getBuildingQueue(building);
    const std::shared_ptr<BuildingPosition> lot = findLot(building->getPos());
    if (queue == nullptr || lot == nullptr || lot->getConstruct().empty()) return;
    const std::string name = lot->getConstruct();
    const auto& files = ThreadSafeFileUtils::getInstance();
    if (!files || !files->isAnimationExist(name)) return;
    if (!city_sprite::registerAnimation(name, city_sprite::kCityTexture, city_sprite::kCitySheet)) return;
    engine::SkeletonNode* node = city_sprite::makeAnimation(name, name);
    if (node == nullptr) return;
    // The fence is a child, so this is in the sprite's own coordinates, the middle of the bottom
    // edge, where the hammer uses the lot's position.
    node->setPosition(getContentSize().width * 0.5f, 0);
    node->setDataIndex(queue->getId());
    fence = node;
    addChild(fence, 0);
}

void BuildingSprite::showUpgradeArmature(const std::shared_ptr<Building>& building) {
    initHammer(building);
    initFense(building);
}

void BuildingSprite::updateUpgradeArmature() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // A queue can pass to another building, so its being busy is not enough. If the hammer was
    // made for queue 3 on building 7 and queue 3 now works on building 9, the hammer is over.
    auto over = [this, city](engine::Node* node) {
        const std::shared_ptr<BuildingQueue> queue =
            city != nullptr ? city->getBuildingQueue(static_cast<int>(node->getDataIndex())) : nullptr;
        return queue == nullptr || !queue->isBusy() || queue->getBuildingId() != getDataIndex();
    };
    if (hammer != nullptr && over(hammer)) dropOverlay(hammer);
    if (fence != nullptr && over(fence)) {
        // Removed by hand instead of through dropOverlay, since the fence has no extra reference
        // to release. The pointer is cleared because the node may be gone after this.
        fence->removeFromParent();
        fence = nullptr;
    }
}

// Safe to call repeatedly: an existing animation, or a status of 1 or 2, ends it at once.
// updateBuildingArmature depends on this and calls it at every refresh.
void BuildingSprite::initBuildingArmature(const std::shared_ptr<Building>& building) {
    if (buildingArmature != nullptr || building == nullptr) return;
    if (building->getStatus() == 1 || building->getStatus() == 2) return;
    BuildingController* controller = BuildingController::getInstance();
    const std::shared_ptr<BuildingShapeDesc> shape =
        controller != nullptr ? controller->getBuildingShapeDesc(*building) : nullptr;
    if (shape == nullptr || shape->getAnimations().empty()) return;
    const BuildingShapeAnimationInfo& info = shape->getAnimationInfo(building->getLevel());
    if (info.name.empty()) return;
    if (!city_sprite::registerAnimation(info.name, city_sprite::kCityTexture, city_sprite::kCitySheet)) return;
    // One unset coordinate is enough to leave the animation out.
    if (info.x == kUnsetOffset || info.y == kUnsetOffset) return;
    engine::SkeletonNode* node = city_sprite::makeAnimation(info.name, info.name);
    if (node == nullptr) return;
    // Offsets count from the middle of the bottom edge: with a width of 200, an offset of (-20,
    // 30) gives (80, 30).
    node->setPosition(getContentSize().width / 2 + static_cast<float>(info.x), static_cast<float>(info.y));
    buildingArmature = node;
    addChild(buildingArmature, 0);
}

void BuildingSprite::showBuildingArmature(const std::shared_ptr<Building>& building) {
    initBuildingArmature(building);
}

// Takes the idle animation away in status 1 or 2. The call at the end then does nothing until the
// status changes, when the next refresh brings the animation back.
void BuildingSprite::updateBuildingArmature() {
    const std::shared_ptr<Building> building = findBuilding(buildingId);
    if (building == nullptr) return;
    if (buildingArmature != nullptr && (building->getStatus() == 1 || building->getStatus() == 2)) {
        buildingArmature->removeFromParent();
        buildingArmature = nullptr;
    }
    initBuildingArmature(building);
}

// Each lookup that fails makes the tap a miss. A lot whose lock value is 0 can't be tapped, the
// same test that denies it a level badge.
bool BuildingSprite::isClicked(engine::Touch* touch) {
    const std::shared_ptr<Building> building = findBuilding(static_cast<int>(getDataIndex()));
    if (building == nullptr) return false;
    const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
    if (desc == nullptr) return false;
    const std::shared_ptr<BuildingPosition> lot = findLot(building->getPos());
    if (lot == nullptr || lot->getLock() == 0) return false;
    return CityHitMask::getInstance().isClicked(this, "image/" + desc->getBuilding() + ".epng", touch);
}

// The return value tells whether the building was hit, not whether a callback ran.
bool BuildingSprite::onClicked(engine::Touch* touch) {
    if (!isClicked(touch)) return false;
    if (clickCallback) clickCallback(this);
    return true;
}

// A hit test alone; the click callback is not called.
bool BuildingSprite::onGuideClick(engine::Touch* touch) { return isClicked(touch); }

// The order decides which reason is given: a building of a fixed type with a busy queue answers
// EditableTypeFixed, not EditableBusy.
int BuildingSprite::getEditable() const {
    const std::shared_ptr<Building> building = findBuilding(buildingId);
    if (building == nullptr) return EditableNoRecord;
    if (!typeMoves(building->getItemId())) return EditableTypeFixed;
    if (queueBusyOn(buildingId)) return EditableBusy;
    return EditableYes;
}

// Judges the other building's type and queue; this building's own are covered by getEditable. The
// first obstacle wins, so a busy building on the other side answers SwappableBusy. The same
// building on both sides answers SwappableSame before its type is looked at.
int BuildingSprite::getSwappable(const BuildingSprite* other) const {
    if (other == nullptr) return SwappableNo;
    const std::shared_ptr<Building> mine = findBuilding(buildingId);
    const std::shared_ptr<Building> theirs = findBuilding(other->getBuildingID());
    if (mine == nullptr || theirs == nullptr) return SwappableNo;
    if (theirs->getId() == mine->getId()) return SwappableSame;
    if (!typeMoves(theirs->getItemId())) return SwappableTypeFixed;
    if (queueBusyOn(theirs->getId())) return SwappableBusy;
    if (!sameSide(mine->getPos(), theirs->getPos())) return SwappableOtherSide;
    return SwappableYes;
}

// For moving to a free lot: an occupied one answers SwappableNo. A lot missing from the table
// counts as the other side.
int BuildingSprite::getSwappable(const BuildingPositionSprite* lot) const {
    const std::shared_ptr<Building> mine = findBuilding(buildingId);
    if (mine == nullptr || lot == nullptr || !lot->isEmpty()) return SwappableNo;
    if (!sameSide(mine->getPos(), lot->getBuildingPositoinID())) return SwappableOtherSide;
    return SwappableYes;
}

// Refreshes both signs right away, so they vanish with the switch and not some frames later.
void BuildingSprite::enterEditMode() {
    editMode = true;
    updateBubble();
    updateBubbleArmature();
}

// Clearing the flag does not force the signs to show; the status and the controller still decide.
void BuildingSprite::exitEditMode() {
    editMode = false;
    updateBubble();
    updateBubbleArmature();
}

void BuildingSprite::update(float) {
    // 10000 is a multiple of kRefreshFrames, so the wrap keeps the rhythm: a refresh at 9990, then
    // at 0, then at 10. Counting comes before the test, so the first refresh falls on the tenth
    // frame; init has already set the starting state.
    frameCounter = (frameCounter + 1) % 10000;
    if (frameCounter % kRefreshFrames != 0) return;
    updateUpgradeArmature();
    updateBubble();
    updateBubbleArmature();
    updateBuildingArmature();
}

// Detaches the nodes that hang in the overlay, which would otherwise stay on screen without their
// building. Children leave with the sprite, and the references stay until the destructor.
void BuildingSprite::onExit() {
    if (bubble != nullptr) bubble->removeFromParent();
    if (bubbleArmature != nullptr) bubbleArmature->removeFromParent();
    if (hammer != nullptr) hammer->removeFromParent();
    engine::Sprite::onExit();
}

// Passes the tint on to the idle animation so that it matches the picture. The signs and hammer in
// the overlay are not tinted here.
void BuildingSprite::setColor(const engine::Color3B& color) {
    engine::Sprite::setColor(color);
    if (buildingArmature != nullptr) buildingArmature->setColor(color);
}
