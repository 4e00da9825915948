#pragma once
// One alliance war with its rally slots.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScreenCreate.h"
#include "View/TouchChainMiddleLayer.h"

class NewAllianceWarDetailLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceWarDetailLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateWarDetail(int warId);
    // The rally slot the player is about to unlock.
    void unlockSLot(int slot);
    int getWarId() const { return warId; }
    int getSlotToUnlock() const { return slotToUnlock; }

protected:
    NewAllianceWarDetailLayer() = default;

    int warId = screen_create::kNoneChosen;
    int slotToUnlock = screen_create::kNoneChosen;
};
