#pragma once
// The forge.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewEquipmentForgeLayer : public TouchChainMiddleLayer {
public:
    static NewEquipmentForgeLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The recipe the forge opens on.
    void updateForge(int equipmentId) { this->equipmentId = equipmentId; }
    int getEquipmentId() const { return equipmentId; }

protected:
    NewEquipmentForgeLayer() = default;

    int equipmentId = 0;
};
