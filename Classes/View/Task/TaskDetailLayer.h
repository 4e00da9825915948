#pragma once
// One quest with its rewards.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class TaskDetailLayer : public TouchChainMiddleLayer {
public:
    static TaskDetailLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Run when the screen's images have loaded; each fill replaces it.
    std::function<void()> onResourceLoaded = [] {};

    void loadingResourceFinished();

protected:
    TaskDetailLayer() = default;
};
