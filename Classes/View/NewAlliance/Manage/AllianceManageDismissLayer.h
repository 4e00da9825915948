#pragma once
// The leader's dismissal of the alliance.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class AllianceManageDismissLayer : public TouchChainMiddleLayer {
public:
    static AllianceManageDismissLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    AllianceManageDismissLayer() = default;
};
