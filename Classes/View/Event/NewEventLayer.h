#pragma once
// One event with its scores.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class NewEventLayer : public TouchChainMiddleLayer {
public:
    static NewEventLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Run when the screen's images have loaded; each fill replaces it.
    std::function<void()> onResourceLoaded = [] {};

    void loadingResourceFinished();

protected:
    NewEventLayer() = default;
};
