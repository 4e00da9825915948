#pragma once
// The editor of the alliance's description.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"
#include "ui/EditBox.h"

class AllianceManageDescLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static AllianceManageDescLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    AllianceManageDescLayer() = default;
};
