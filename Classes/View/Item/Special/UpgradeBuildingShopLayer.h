#pragma once
// The shop of the items an upgrade needs.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScreenCreate.h"
#include "View/TouchChainMiddleLayer.h"

class UpgradeBuildingShopLayer : public TouchChainMiddleLayer {
public:
    static UpgradeBuildingShopLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The item an upgrade needs and how many.
    void updateItems(int itemId, int count);
    int getItemId() const { return itemId; }
    int getNeededCount() const { return neededCount; }

protected:
    UpgradeBuildingShopLayer() = default;

    int itemId = screen_create::kNoneChosen;
    int neededCount = screen_create::kNoneChosen;
};
