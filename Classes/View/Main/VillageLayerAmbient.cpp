// The city's ambient life: looping animations, walkers, the eagle, a random
// walker and static pictures from the table "city_animation", moved from the
// per-frame update without actions (the eagle's flight excepted).
#include <map>
#include <cmath>
#include <memory>
#include <string>

#include "2d/MoveTo.h"
#include "2d/RemoveSelf.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "2d/Sprite.h"
#include "core/Random.h"
#include "Config/Animation/CityAnimationConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/VillageLayer.h"

namespace {

// Fills the city with looping animations, walkers, eagles and pictures built from configuration
// records. initCityAnimation sorts the record ids by type into lists, then the init methods build
// nodes from those lists, so the lists must be filled first. The per-frame update methods then
// move the walkers through stepWalker, while the eagle flies by an action. Eagles and random
// walkers appear one at a time: chooseAnimation draws one by weight and sets the wait before the
// next. A walker's state lies in three maps under the same id: node, position and current segment.
enum AnimationType { kStatic = 1, kWalker = 2, kEagle = 3, kReturningWalker = 4, kPicture = 5, kRandomWalker = 6 };
constexpr int kGroundZ = 10;

// Null when the tables are not there or give no record for the id, so callers test the result
// before using it.
std::shared_ptr<CityAnimationConfig> findRecord(int id) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    return tables != nullptr ? tables->getCityAnimationConfig(id) : nullptr;
}

// Guards the front() calls on the names and positions in loadAnimation and its callers, which
// would be undefined on an empty vector.
bool hasParts(const CityAnimationConfig& record) {
    return !record.getArmatureNames().empty() && !record.getAnimationNames().empty() &&
           !record.getPositionVector().empty();
}

float distance(const engine::Vec2& a, const engine::Vec2& b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

// Level 2 and above counts as high; without a device object the answer is low, which leaves out
// walkers and floor 1 animations.
bool VillageLayer::isHighPerformance() const {
    const auto& device = DeviceUtil::getInstance();
    return device && device->getPerformanceLevel() > 1;
}

bool VillageLayer::isWalkable(const CityAnimationConfig& record) {
    // The step divides by each segment's length and indexes the path by the
    // count of animation names: a short path or a segment of length 0 makes
    // no walker.
    const std::vector<engine::Vec2> points = record.getPositionVector();
    // The count of animation names, not of points, sets the path length; points beyond n are
    // ignored.
    const std::size_t n = record.getAnimationNames().size();
    if (n < 2 || points.size() < n) return false;
    const bool cycles = record.getType() == kWalker;
    // A cycling walker also goes from its last point back to the first, so that closing segment is
    // checked too. With 4 names it has 4 segments, while the returning and random types have 3.
    const std::size_t segments = cycles ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        // Written as a negated comparison so that a NaN length is refused as well as 0.
        if (!(distance(points[i], points[(i + 1) % n]) > 0)) return false;
    }
    // With speed 0 a walker would never reach its next point, and a random one would keep its
    // place and block the next draw.
    return record.getSpeed() > 0;
}

// Gives the local z-order for a walker's feet, hence height 0. Inside the city at (3000, 2000) it
// is 1100000000 + 7000 * 100 + 8000 * 10000 = 1180700000. One unit of y weighs as much as 100
// units of x. An in-city value other than 0 or 1 gives plain depth 0.
int VillageLayer::walkerDepth(const CityAnimationConfig& record, const engine::Vec2& position) {
    double base = 0;
    if (record.getInCity() == 0) {
        base = city_depth::kOutsideBase;
    } else if (record.getInCity() == 1) {
        base = city_depth::kInsideBase;
    } else {
        return 0;
    }
    return city_depth::of(base, position.x, position.y, 0);
}

// Returns a node that is not yet in the scene; the caller places it and adds it to a layer. The
// flag only sets whether the file test comes before or after registering the files with the store:
// either way a missing file or missing skeleton data gives null.
engine::SkeletonNode* VillageLayer::loadAnimation(const std::shared_ptr<CityAnimationConfig>& record,
                                                  bool testFileFirst) {
    if (record == nullptr || !hasParts(*record)) return nullptr;
    const std::string name = record->getArmatureNames().front();
    const auto& files = ThreadSafeFileUtils::getInstance();
    if (testFileFirst && (!files || !files->isAnimationExist(name))) return nullptr;
    engine::SkeletonStore& store = engine::SkeletonStore::getInstance();
    store.addFiles(name, city_sprite::kAnimationTexture, city_sprite::kAnimationSheet, city_sprite::animationFile(name));
    if (!testFileFirst && (!files || !files->isAnimationExist(name))) return nullptr;
    if (!store.hasData(name)) return nullptr;
    return city_sprite::makeAnimation(name, record->getAnimationNames().front());
}

void VillageLayer::initCityAnimation() {
    // The id lists are only appended to, so a second run would double them. When the tables are
    // missing the flag stays false and a later call can still do the work.
    if (cityAnimationsReady) return;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    if (tables == nullptr) return;
    const bool high = isHighPerformance();
    // In id order, so that the lists do not hang on hash order.
    std::map<int, std::shared_ptr<CityAnimationConfig>> records(tables->getCityAnimationConfigs().begin(),
                                                                tables->getCityAnimationConfigs().end());
    for (const auto& entry : records) {
        if (entry.second == nullptr) continue;
        switch (entry.second->getType()) {
            case kStatic: staticAnimationIds.push_back(entry.first); break;
            case kWalker:
            case kReturningWalker:
                // Walkers cost a step per frame, so on a low level device their lists stay empty
                // and the update methods find nothing to move.
                if (high) movingAnimationIds.push_back(entry.first);
                break;
            case kEagle: eagleAnimationIds.push_back(entry.first); break;
            case kPicture: imageAnimationIds.push_back(entry.first); break;
            case kRandomWalker:
                if (high) randomAnimationIds.push_back(entry.first);
                break;
            default: break;
        }
    }
    initStaticAnimation();
    initMovingAnimation();
    initEagleAnimation();
    initStaticImage();
    initRandomMovingAnimation();
    // Set last, because updateMovingAnimation does nothing until this is true.
    cityAnimationsReady = true;
}

void VillageLayer::initStaticAnimation() {
    if (groundLayer == nullptr || buildingLayer == nullptr) return;
    const bool high = isHighPerformance();
    for (int id : staticAnimationIds) {
        const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
        // Floor 1 animations lie on the ground layer and are left out on low level devices; other
        // floors go to the building layer at the overlay depth.
        if (record == nullptr || (record->getFloor() == 1 && !high)) continue;
        engine::SkeletonNode* node = loadAnimation(record, true);
        if (node == nullptr) continue;
        node->setPosition(record->getPositionVector().front());
        if (record->getFloor() == 1) {
            groundLayer->addChild(node, kGroundZ);
        } else {
            buildingLayer->addChild(node, city_depth::kOverlay);
        }
        staticAnimations[id] = node;
    }
}

void VillageLayer::initMovingAnimation() {
    game::map::clear(movingAnimations);
    game::map::clear(movingPositions);
    game::map::clear(movingSegments);
    if (buildingLayer == nullptr) return;
    for (int id : movingAnimationIds) {
        const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
        if (record == nullptr || !isWalkable(*record)) continue;
        engine::SkeletonNode* node = loadAnimation(record, true);
        if (node == nullptr) continue;
        const engine::Vec2 start = record->getPositionVector().front();
        node->setPosition(start);
        buildingLayer->addChild(node, walkerDepth(*record, start));
        // The three maps must get their entries together: stepWalker skips an id that is missing
        // from one of them.
        movingAnimations[id] = node;
        movingPositions[id] = start;
        movingSegments[id] = 0;
    }
}

// Weighted draw over running sums: with rates 20, 30 and 50 and r = 40 the sums are 20, then 50,
// so the second record is picked. If the picked one cannot be loaded, the following ids are tried
// in order, without wrapping to the start. chosenId is written only when a node is returned.
engine::SkeletonNode* VillageLayer::chooseAnimation(const std::vector<int>& ids, float& timer, float& interval,
                                                    int& chosenId) {
    double total = 0;
    for (int id : ids) {
        // Records without parts still count in the total but not in the running sum below, so the
        // draw can end with nothing chosen and null returned.
        if (const std::shared_ptr<CityAnimationConfig> record = findRecord(id)) total += record->getRate();
    }
    // The engine's draw is seeded from the time of day each time.
    const double r = engine::Random::uniform01() * total;
    double sum = 0;
    bool chosen = false;
    for (int id : ids) {
        const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
        if (record == nullptr || !hasParts(*record)) continue;
        const std::string name = record->getArmatureNames().front();
        engine::SkeletonStore::getInstance().addFiles(name, city_sprite::kAnimationTexture,
                                                      city_sprite::kAnimationSheet, city_sprite::animationFile(name));
        sum += record->getRate();
        if (!chosen && sum < r) continue;
        if (!chosen) {
            chosen = true;
            timer = 0;
            // Set already at the pick, so that a wait applies even if no node can be loaded; the
            // record that does load then puts in its own interval.
            interval = record->getInterval();
        }
        engine::SkeletonNode* node = loadAnimation(record, false);
        if (node == nullptr) continue;
        interval = record->getInterval();
        chosenId = id;
        return node;
    }
    return nullptr;
}

void VillageLayer::initEagleAnimation() {
    if (eagleAnimationIds.empty() || cityNode == nullptr || skyLayer == nullptr) return;
    // The tag marks an eagle in flight, so there is at most one at a time.
    if (skyLayer->getChildByTag(kEagleTag) != nullptr) return;
    int id = 0;
    engine::SkeletonNode* eagle = chooseAnimation(eagleAnimationIds, eagleTimer, eagleInterval, id);
    if (eagle == nullptr) return;
    // Not null-checked, since chooseAnimation has just loaded a node from this same record, which
    // also proves that it has positions.
    const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
    const std::vector<engine::Vec2> points = record->getPositionVector();
    const engine::Vec2 from = points.front();
    const engine::Vec2 to = points.back();
    const float speed = record->getSpeed();
    // The eagle flies straight from the first point to the last, skipping those between: 600 units
    // at speed 100 take 6 seconds. A speed of 0 or less gives no flight time.
    float seconds = speed > 0 ? distance(from, to) / speed : 0.0f;
    if (!std::isfinite(seconds)) seconds = 0;
    eagle->setPosition(from);
    eagle->setTag(kEagleTag);
    skyLayer->addChild(eagle, city_depth::kBird, kEagleTag);
    // RemoveSelf takes the eagle and its tag out of the layer, which lets updateEagleAnimation
    // start counting again.
    eagle->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, to), engine::RemoveSelf::create(true)));
}

void VillageLayer::updateEagleAnimation(float dt) {
    if (eagleAnimationIds.empty() || cityNode == nullptr || skyLayer == nullptr) return;
    if (skyLayer->getChildByTag(kEagleTag) != nullptr) return;
    // Time counts only while no eagle is in the sky, so the interval runs from the end of one
    // flight to the next draw.
    eagleTimer += dt;
    if (eagleTimer >= eagleInterval) {
        eagleTimer = 0;
        initEagleAnimation();
    }
}

void VillageLayer::initStaticImage() {
    if (buildingLayer == nullptr) return;
    for (int id : imageAnimationIds) {
        const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
        if (record == nullptr || record->getArmatureNames().empty() || record->getPositionVector().empty()) continue;
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(record->getArmatureNames().front() + ".png");
        if (picture == nullptr) continue;
        const engine::Vec2 at = record->getPositionVector().front();
        // Anchored at the bottom centre, so that the position is the foot of the picture and
        // matches the height 0 given to the depth rule.
        picture->setAnchorPoint(engine::Vec2(0.5f, 0));
        picture->setPosition(at);
        picture->setVisible(true);
        buildingLayer->addChild(picture, city_depth::of(city_depth::kOutsideBase, at.x, at.y, 0));
    }
}

void VillageLayer::initRandomMovingAnimation() {
    if (randomAnimationIds.empty() || cityNode == nullptr || buildingLayer == nullptr) return;
    if (buildingLayer->getChildByTag(kRandomWalkerTag) != nullptr) return;
    activeRandomIds.clear();
    game::map::clear(randomAnimations);
    game::map::clear(randomPositions);
    game::map::clear(randomSegments);
    std::vector<int> walkable;
    for (int id : randomAnimationIds) {
        const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
        // Filtered before the draw, so that the weights are shared only among records that
        // stepWalker can walk to the end.
        if (record != nullptr && isWalkable(*record)) walkable.push_back(id);
    }
    int id = 0;
    engine::SkeletonNode* walker = chooseAnimation(walkable, randomTimer, randomInterval, id);
    if (walker == nullptr) return;
    const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
    const engine::Vec2 start = record->getPositionVector().front();
    walker->setPosition(start);
    buildingLayer->addChild(walker, walkerDepth(*record, start), kRandomWalkerTag);
    activeRandomIds.push_back(id);
    randomAnimations[id] = walker;
    randomPositions[id] = start;
    randomSegments[id] = 0;
}

void VillageLayer::updateRandomMovingAnimation(float dt) {
    if (randomAnimationIds.empty() || cityNode == nullptr) return;
    // While a walker is under way the timer stands still; the wait for the next one begins once
    // stepWalker has cleared this list.
    if (!activeRandomIds.empty()) {
        doUpdateRandomMovingAnimation(dt);
        return;
    }
    randomTimer += dt;
    if (randomTimer >= randomInterval) {
        randomTimer = 0;
        initRandomMovingAnimation();
    }
}

void VillageLayer::doUpdateRandomMovingAnimation(float dt) {
    // A copy, because stepWalker clears activeRandomIds when the walk ends, which would break a
    // loop over the member itself.
    const std::vector<int> ids = activeRandomIds;
    for (int id : ids) {
        if (!stepWalker(id, dt, true, randomAnimations, randomPositions, randomSegments)) return;
    }
}

void VillageLayer::updateMovingAnimation(float dt) {
    if (!cityAnimationsReady) return;
    // The result can be ignored: without the random flag stepWalker returns true on all paths. Ids
    // whose node was not built are skipped there.
    for (int id : movingAnimationIds) stepWalker(id, dt, false, movingAnimations, movingPositions, movingSegments);
}

// Moves one walker by one frame. Segment i runs from point i to point i + 1 and plays animation
// name i; position and segment are kept in the maps between calls.
bool VillageLayer::stepWalker(int id, float dt, bool random, std::unordered_map<int, engine::SkeletonNode*>& nodes,
                              std::unordered_map<int, engine::Vec2>& positions,
                              std::unordered_map<int, int>& segments) {
    const std::shared_ptr<CityAnimationConfig> record = findRecord(id);
    // Tested with containsKey because operator[] would insert an empty entry for an unknown id.
    if (record == nullptr || !game::map::containsKey(nodes, id) || !game::map::containsKey(positions, id) ||
        !game::map::containsKey(segments, id)) {
        return true;
    }
    engine::SkeletonNode* node = nodes[id];
    const std::vector<engine::Vec2> points = record->getPositionVector();
    const std::vector<std::string> names = record->getAnimationNames();
    const int n = static_cast<int>(names.size());
    if (node == nullptr || n < 2 || static_cast<int>(points.size()) < n) return true;
    int i = segments[id];
    const engine::Vec2 from = points[static_cast<std::size_t>(i % n)];
    const engine::Vec2 to = points[static_cast<std::size_t>((i + 1) % n)];
    const float length = distance(from, to);
    // The last segment before the path's end: with 4 names it is i = 2, from point 2 to point 3.
    // Returning and random walkers fade out on it; a cycling walker goes on to the closing
    // segment.
    const bool lastSegment = i % n == n - 2;
    const bool fades = random || record->getType() == kReturningWalker;
    engine::Vec2 position = positions[id];
    float progress = 1;
    // A segment of length 0 is passed at once.
    if (length > 0) {
        // The part of the segment covered in this frame: speed 50, dt 0.1 and length 100 give
        // 0.05, or 5 units.
        const float share = record->getSpeed() * dt / length;
        position = city_sprite::plus(position, engine::Vec2((to.x - from.x) * share, (to.y - from.y) * share));
        progress = distance(position, from) / length;
    }
    if (progress >= 1) {
        if (random && lastSegment) {
            activeRandomIds.clear();
            game::map::clear(randomAnimations);
            game::map::clear(randomPositions);
            game::map::clear(randomSegments);
            node->removeFromParent();
            // Must leave here: the node may already be freed, and the writes below would put the
            // id back into the maps just cleared.
            return false;
        }
        if (record->getType() == kReturningWalker && lastSegment) {
            // Jumps back to the first point instead of walking there; the fade on this segment
            // hides the jump.
            i = 0;
        } else {
            i = (i + 1) % n;
        }
        // Snaps to the corner, so an overshoot from a long frame is dropped and at most one corner
        // is passed per call.
        position = points[static_cast<std::size_t>(i)];
        if (engine::SkeletonAnimator* animator = node->getAnimator()) animator->play(names[static_cast<std::size_t>(i)]);
    } else {
        node->setCascadeOpacityEnabled(true);
        if (fades && lastSegment) {
            // Opacity falls with progress and is cut to a whole number: at 0.25 it is 191.
            // Progress is below 1 in this branch, so the value fits the byte.
            node->setOpacity(static_cast<uint8_t>(static_cast<int>((1.0 - static_cast<double>(progress)) * 255.0)));
        } else {
            // Makes a returning walker fully visible again on its first step after the jump.
            node->setOpacity(255);
        }
    }
    node->setPosition(position);
    // Depth follows the position, so it is set again at each step to let the walker pass behind
    // and in front of buildings.
    node->setLocalZOrder(walkerDepth(*record, position));
    positions[id] = position;
    segments[id] = i;
    return true;
}

void VillageLayer::initBuildingAnimation() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return;
    for (const auto& entry : buildingSprites) {
        // The building is looked up by the sprite's data index, not by the map key; sprites whose
        // building is not found are left as they are.
        const std::shared_ptr<Building> building = city->getBuilding(static_cast<int>(entry.second->getDataIndex()));
        if (building != nullptr) entry.second->showUpgradeArmature(building);
    }
}
