#pragma once
// The grave of one player, full screen with its own top bar: the grave's
// two tabs for the player named by updateGrave.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class NewBuildingGraveLayer;
namespace engine {
class Widget;
}

class GraveLayer : public TouchChainMiddleLayer {
public:
    static GraveLayer* create();

    bool init() override;
    // The screen itself takes no taps; its grave does.
    bool onClick(engine::Touch* touch) override;

    // Retargets the grave to the player; makes it on the first call.
    void updateGrave(const std::string& userId);
    NewBuildingGraveLayer* getGrave() const { return grave; }

protected:
    GraveLayer() = default;

    NewBuildingGraveLayer* grave = nullptr;
    engine::Widget* background = nullptr;
};
