#pragma once
// The scrolling lower part of the build, upgrade and research screen: from
// the top down the building's description tip (buildings only), the
// requirement list and the award list of the level shown, scrolled between
// the command panel and a free band of 150 points at the bottom. Its buy
// buttons open the item shop and the resource items.
//
// Made by create() (null when init fails); lives as long as its screen.
// GL thread only.

#include <memory>

#include "Constants/ResourceType.h"
#include "View/ScrollLayer.h"

class BuildingAwardWidget;
class BuildingConfig;
class NewBuildingRequirementsWidget;

class BuildingUpgradeDetailLayer : public ScrollLayer {
public:
    static constexpr float kBottomBorder = 150;
    static constexpr float kTopExtra = 160;

    static BuildingUpgradeDetailLayer* create();
    ~BuildingUpgradeDetailLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The target level: the type's first for a construction, the next for an upgrade.
    void updateDetail(int mode, const std::shared_ptr<BuildingConfig>& config);
    // The technology's next level; the mode is not used.
    void updateDetail(int mode, int techId);
    bool isFullFillUpgradeRequirements() const;
    bool isFullFillInstantUpgradeRequirements() const;
    void onBuyItemClicked(int itemId, int count);
    void onBuyResourceClicked(ResourceType type);
    void arrangeWidgets(int topBorder);

    engine::Widget* getTipWidget() const { return tipWidget; }
    NewBuildingRequirementsWidget* getRequirementsWidget() const { return requirementsWidget; }
    BuildingAwardWidget* getAwardWidget() const { return awardWidget; }
    float getTipHeight() const { return tipHeight; }
    float getContentHeight() const { return actualHeight; }

protected:
    BuildingUpgradeDetailLayer() = default;

private:
    // Places the part under the cursor and counts its height.
    void stack(engine::Node* part, float& y);
    void makeRequirements();
    void makeAwards();

    engine::Widget* tipWidget = nullptr;
    NewBuildingRequirementsWidget* requirementsWidget = nullptr;
    BuildingAwardWidget* awardWidget = nullptr;
    float tipHeight = 0;
};
