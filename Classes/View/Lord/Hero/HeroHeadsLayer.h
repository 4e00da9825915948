#pragma once
// The hero portrait picker: its background "new/general_4_1" is read at
// construction; it keeps its mode and runs onChangeHeroHead when the player
// changes the portrait (the picker's rows come with the hero screens).
// Made by create() (null when init fails). GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class HeroHeadsLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";
    enum Mode : int { CHANGE = 0, RECRUIT = 1 };

    static HeroHeadsLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateHeads(Mode heads) { mode = heads; }
    Mode getMode() const { return mode; }
    engine::Widget* getRootWidget() const { return rootWidget; }

    // Runs when the portrait changes, before the request.
    std::function<void()> onChangeHeroHead = [] {};

protected:
    HeroHeadsLayer() = default;

    engine::Widget* rootWidget = nullptr;
    Mode mode = CHANGE;
};
