#pragma once
// The city statistics: the battle page and the production page of each resource.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "Constants/ResourceType.h"
#include "View/ScrollLayer.h"

class BuildingHeadquartersBuffLayer : public ScrollLayer {
public:
    static BuildingHeadquartersBuffLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The shown page: the battle page, or a resource type's production page.
    static constexpr int kBattleCategory = 10;
    // The shown resource amount is redrawn once in this many frames.
    static constexpr int kFramesPerRefresh = 10;

    void updateBattle();
    void updateResource(ResourceType type);
    int getShownCategory() const { return shownCategory; }

    void update(float dt) override;

protected:
    BuildingHeadquartersBuffLayer() = default;

    // Redraws the shown resource's amount.
    virtual void refreshResourceAmount();

    int frameCount = 0;
    int shownCategory = kBattleCategory;
};
