#pragma once
// The detail popup of a building or a technology.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainNodeLayer.h"

class NewBuildingDetailPopupLayer : public TouchChainNodeLayer {
public:
    static NewBuildingDetailPopupLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Opens the popup for the building (or its type) through the main scene;
    // nothing when both are at most 0 or there is no main scene. The popup's
    // content comes with its own screen.
    static void showBuildingDetailInfo(int buildingId, int buildingType);
    int getDetailBuildingId() const { return detailBuildingId; }
    int getDetailBuildingType() const { return detailBuildingType; }

protected:
    NewBuildingDetailPopupLayer() = default;

    int detailBuildingId = 0;
    int detailBuildingType = 0;
};
