#pragma once
// The editor of an alliance flag: shape, colour and icon.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class NewAllianceFlagLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceFlagLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Takes the chosen flag's shape, colour and icon.
    using SetFlagCallback = std::function<void(int shape, int colour, int icon)>;

    void setSetFlagCallFunc(SetFlagCallback callback) { setFlagCallback = std::move(callback); }
    // Hands the chosen flag to the callback; nothing while it is unset.
    void confirmChosenFlag();
    int getShape() const { return shape; }
    int getColour() const { return colour; }
    int getIcon() const { return icon; }

protected:
    NewAllianceFlagLayer() = default;

    SetFlagCallback setFlagCallback;
    int shape = 0;
    int colour = 0;
    int icon = 0;
};
