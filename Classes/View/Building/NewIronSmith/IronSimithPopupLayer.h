#pragma once
// The smithy's host of gem, material and equipment windows.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class IronSimithPopupLayer : public TouchChainMiddleLayer {
public:
    static IronSimithPopupLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Run before the popup closes; each window it shows sets it.
    std::function<void()> onClosed = [] {};

    // Runs onClosed, then hides the popup.
    void close();

protected:
    IronSimithPopupLayer() = default;
};
