#pragma once
// The screen that dismisses soldiers, traps or wounded soldiers of one kind.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <map>

#include "View/TouchChainMiddleLayer.h"

class SoldierDismissLayer : public TouchChainMiddleLayer {
public:
    static SoldierDismissLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // What the screen was opened for.
    struct DismissInfo {
        int32_t unitId = 0;
        // Lowered after each completed dismissal.
        int32_t ownedCount = 0;
        // Soldiers, traps or wounded soldiers.
        int32_t dismissType = 0;
    };

    const DismissInfo& getDismissInfo() const { return dismissInfo; }
    const std::map<int, std::map<int, int>>& getArmEffectMap() const { return armEffectMap; }

protected:
    SoldierDismissLayer() = default;

    DismissInfo dismissInfo;
    // Unit id to the effect groups that apply to it.
    std::map<int, std::map<int, int>> armEffectMap;
};
