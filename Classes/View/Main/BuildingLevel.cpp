/*
 * Builds a node of two sprites, the level picture at its origin and the arrow at an offset, with
 * the picture drawn on top. The arrow is created in either case; canUpgrade only decides whether
 * it shows.
 */
#include "View/Main/BuildingLevel.h"

#include <cstdio>
#include <new>

#include "2d/Sprite.h"
#include "base/RefCounted.h"

namespace {
constexpr int kLevelZ = 1;
constexpr int kArrowZ = 0;
const engine::Vec2 kArrowPlace(25, 15);
}  // namespace

std::string BuildingLevel::getMainCityLevelImageName(int level) {
    // An int prints as at most 11 characters, so the name needs at most 12 + 11 + 4 and the
    // terminator, 28 of the 40 bytes.
    char name[40];
    std::snprintf(name, sizeof name, "maincity_lv_%02d.png", level);
    return name;
}

BuildingLevel* BuildingLevel::create(int level, bool canUpgrade) {
    return engine::initAutoreleased(new (std::nothrow) BuildingLevel(), level, canUpgrade);
}

BuildingLevel::~BuildingLevel() = default;

bool BuildingLevel::init(int level, bool canUpgrade) {
    if (!engine::Node::init()) return false;
    // A missing frame leaves a plain sprite: the badge keeps its place.
    levelSprite = engine::Sprite::createWithSpriteFrameName(getMainCityLevelImageName(level));
    if (levelSprite == nullptr) levelSprite = engine::Sprite::create();
    if (levelSprite != nullptr) addChild(levelSprite, kLevelZ);
    upgradeArrow = engine::Sprite::createWithSpriteFrameName(kUpgradeArrowFrame);
    if (upgradeArrow == nullptr) upgradeArrow = engine::Sprite::create();
    if (upgradeArrow != nullptr) {
        upgradeArrow->setPosition(kArrowPlace);
        upgradeArrow->setVisible(canUpgrade);
        addChild(upgradeArrow, kArrowZ);
    }
    return true;
}
