#pragma once
// One piece of equipment with its sockets.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScreenCreate.h"
#include "View/TouchChainMiddleLayer.h"

class EquipmentLayer : public TouchChainMiddleLayer {
public:
    static EquipmentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateEquipment(int equipmentId);
    int getEquipmentId() const { return equipmentId; }

protected:
    EquipmentLayer() = default;

    int equipmentId = screen_create::kNoneChosen;
};
