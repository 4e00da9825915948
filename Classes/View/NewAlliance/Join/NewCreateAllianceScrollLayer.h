#pragma once
// The creation form of a new alliance: name, short name, flag and language.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the join-alliance screen owns it
// once it is added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewCreateAllianceScrollLayer : public TouchChainMiddleLayer {
public:
    static NewCreateAllianceScrollLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewCreateAllianceScrollLayer() = default;
};
