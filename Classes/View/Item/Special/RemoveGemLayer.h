#pragma once
// The items that take a gem out of a socket.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScreenCreate.h"
#include "View/TouchChainMiddleLayer.h"

class RemoveGemLayer : public TouchChainMiddleLayer {
public:
    static RemoveGemLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The socket whose gem comes out: the equipment, the gem's place, the gem.
    void updateItems(int equipmentId, int gemPosition, int gemId);
    int getEquipmentId() const { return equipmentId; }
    int getGemPosition() const { return gemPosition; }
    int getGemId() const { return gemId; }

protected:
    RemoveGemLayer() = default;

    int equipmentId = screen_create::kNoneChosen;
    int gemPosition = screen_create::kNoneChosen;
    int gemId = screen_create::kNoneChosen;
};
