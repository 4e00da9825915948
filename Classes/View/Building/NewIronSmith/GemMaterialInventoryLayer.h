#pragma once
// The gem and material inventory.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class GemMaterialInventoryLayer : public TouchChainMiddleLayer {
public:
    static GemMaterialInventoryLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Fetches the equipment data anew unless a fetch is on its way.
    void updateInventory();

protected:
    GemMaterialInventoryLayer() = default;
};
