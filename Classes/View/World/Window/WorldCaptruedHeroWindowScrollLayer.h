#pragma once
// The list of the heroes held captive in a player's city, inside the popup
// host's captive window. While its turning flag is set update turns the
// waiting node. The rows and their request come with the world tile popups.
// GL thread only.

#include <string>
#include <vector>

#include "View/ScrollLayer.h"

namespace engine {
class Node;
class Touch;
class Widget;
}  // namespace engine

class WorldCaptruedHeroWindowScrollLayer : public ScrollLayer {
public:
    static WorldCaptruedHeroWindowScrollLayer* create();
    bool init() override;

    static constexpr float kTurnDegreesPerSecond = 360.0f;

    void showHeroList(int serverId, const std::string& occupant);
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;
    const std::vector<engine::Widget*>& getRowWidgets() const { return rowWidgets_; }
    bool isTurning() const { return turning_; }

private:
    std::vector<engine::Widget*> rowWidgets_;
    bool turning_ = false;
    engine::Node* turningNode_ = nullptr;
};
