#pragma once
// The caravan that sends resources to an alliance member.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class NewAllianceCaravanLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceCaravanLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh for one lord id; the screen keeps it.
    void updateLordInfo(std::string id);
    const std::string& getLordId() const { return lordId; }

protected:
    NewAllianceCaravanLayer();

    std::string lordId;
};
