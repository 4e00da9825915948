#pragma once
// The leader's hand-over of the leadership.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class AllianceManageTransferLayer : public TouchChainMiddleLayer {
public:
    static AllianceManageTransferLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    AllianceManageTransferLayer() = default;
};
