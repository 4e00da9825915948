#pragma once
// The change of the alliance's flag.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class AllianceManageFlagLayer : public TouchChainMiddleLayer {
public:
    static AllianceManageFlagLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    AllianceManageFlagLayer() = default;
};
