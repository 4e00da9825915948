#pragma once
// The alliance's wars: attacks and defences.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>

#include "View/TouchChainMiddleLayer.h"

class NewAllianceWarLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceWarLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The side of a war as the player sees it.
    enum WarTag : int32_t {
        ATTACK = 0,   // the player's alliance attacks
        DEFENCE = 1,  // every other war
    };

    // The opener's refresh with the side to list; the screen keeps it.
    void updateWars(WarTag tag);
    WarTag getWarTag() const { return warTag; }

protected:
    NewAllianceWarLayer() = default;

    WarTag warTag = ATTACK;
};
