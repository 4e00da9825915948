#pragma once
// The small badge with a building's level in the city view, with an arrow
// under the number while the building can be upgraded now. The building and
// wall sprites create it as a child and place it; it never changes after
// creation (its owner makes a new one with a new sprite).
//
// GL thread only.

#include <string>

#include "2d/Node.h"

namespace engine {
class Sprite;
}

class BuildingLevel : public engine::Node {
public:
    static constexpr const char* kUpgradeArrowFrame = "levelup.png";

    // The level picture's frame: "maincity_lv_%02d.png" (07, 21, 100).
    static std::string getMainCityLevelImageName(int level);

    // Autoreleased; null when init fails.
    static BuildingLevel* create(int level, bool canUpgrade);

    using engine::Node::init;
    bool init(int level, bool canUpgrade);
    ~BuildingLevel() override;

    engine::Sprite* getLevelSprite() const { return levelSprite; }
    engine::Sprite* getUpgradeArrow() const { return upgradeArrow; }

protected:
    BuildingLevel() = default;

    engine::Sprite* levelSprite = nullptr;
    engine::Sprite* upgradeArrow = nullptr;
};
