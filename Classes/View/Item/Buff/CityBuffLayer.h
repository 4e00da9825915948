#pragma once
// The city buffs screen: its frame ("new/general_4_1") is read at
// construction; the buff rows come with the item screens. Made by create()
// (null when init fails); opened on top by the item controller. GL thread.

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class CityBuffLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    static CityBuffLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Fills the screen with the player's buffs; counted until the rows exist.
    void updateCityBuff();
    int getUpdateCount() const { return updates; }
    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    CityBuffLayer() = default;

    engine::Widget* rootWidget = nullptr;
    int updates = 0;
};
