#pragma once
// The alliance's members by rank.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceMemberLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceMemberLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The rank chosen in the change-rank window; -1 before one is chosen.
    int getChosenRank() const { return chosenRank; }

protected:
    NewAllianceMemberLayer() = default;

    int chosenRank = -1;
};
