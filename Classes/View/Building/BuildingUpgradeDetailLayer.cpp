/*
 * Stacks a description tip, a requirement list and an award list downwards inside a scroll
 * container. Each updateDetail call starts a cursor at the top of the free area, fills the parts
 * and moves the cursor down by their heights, while actualHeight sums borders and parts for the
 * final resize. The parts are created on first use and refilled afterwards. Taps and the two
 * fulfilment questions go to the requirement list, whose buy callbacks come back to this layer.
 */
#include "View/Building/BuildingUpgradeDetailLayer.h"

#include <new>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BuildingController.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Widget/Building/BuildingAwardWidget.h"
#include "View/Widget/Building/NewBuildingRequirementsWidget.h"
#include "base/RefCounted.h"

BuildingUpgradeDetailLayer* BuildingUpgradeDetailLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingUpgradeDetailLayer());
}

BuildingUpgradeDetailLayer::~BuildingUpgradeDetailLayer() = default;

bool BuildingUpgradeDetailLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + kTopExtra, kBottomBorder);
    return true;
}

bool BuildingUpgradeDetailLayer::onClick(engine::Touch* touch) {
    return requirementsWidget != nullptr && requirementsWidget->onClick(touch);
}

// The cursor y is the lower edge of the part above. A part 120 high with y at 500 is placed at
// 380, and actualHeight grows by 120. A missing part changes neither value.
void BuildingUpgradeDetailLayer::stack(engine::Node* part, float& y) {
    if (part == nullptr) return;
    const float height = part->getContentSize().height;
    y -= height;
    actualHeight += height;
    part->setPositionY(y);
}

void BuildingUpgradeDetailLayer::makeRequirements() {
    if (requirementsWidget != nullptr) return;
    requirementsWidget = NewBuildingRequirementsWidget::create();
    if (requirementsWidget == nullptr) return;
    // Both callbacks capture this layer as a bare pointer, so the widget must not call them once
    // the layer is gone.
    requirementsWidget->onBuyItemClicked = [this](int itemId, int count) { onBuyItemClicked(itemId, count); };
    requirementsWidget->onBuyResourceClicked = [this](ResourceType type) { onBuyResourceClicked(type); };
    container->addChild(requirementsWidget);
}

void BuildingUpgradeDetailLayer::makeAwards() {
    if (awardWidget != nullptr) return;
    awardWidget = BuildingAwardWidget::create();
    if (awardWidget != nullptr) container->addChild(awardWidget);
}

void BuildingUpgradeDetailLayer::updateDetail(int mode, const std::shared_ptr<BuildingConfig>& config) {
    if (!config) return;
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(config->getType());
    if (!desc) return;
    // The cursor starts at the height of the free area: a view of 960 with borders of 200 and 150
    // gives 610. The borders count as content, so actualHeight starts at 350.
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    if (tipWidget == nullptr) {
        tipHeight = 0;
        // The height is kept in a member because arrangeWidgets needs it again when it moves the
        // parts.
        addTipWidget(container, tipWidget, &tipHeight, engine::Vec2(0, y), desc->getDescription());
        y -= tipHeight;
        actualHeight += tipHeight;
    }
    makeRequirements();
    // Filling has to come before stacking, since stack reads the height the part has at that
    // moment.
    if (requirementsWidget != nullptr) requirementsWidget->updateRequirements(config);
    stack(requirementsWidget, y);
    makeAwards();
    if (awardWidget != nullptr) awardWidget->updateAward(mode, config);
    stack(awardWidget, y);
    resize();
}

// Takes the next level's config from the science wrapper and needs both it and the description;
// otherwise the parts shown stay as they were. No tip is made on this path, so the requirement
// list starts at the top.
void BuildingUpgradeDetailLayer::updateDetail(int /*mode*/, int techId) {
    const ScienceInfoWrapper wrapper = BuildingController::getInstance()->getScienceInfoWrapper(techId);
    if (wrapper.desc == nullptr || wrapper.nextConfig == nullptr) return;
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    makeRequirements();
    if (requirementsWidget != nullptr) requirementsWidget->updateRequirements(wrapper.nextConfig);
    stack(requirementsWidget, y);
    makeAwards();
    if (awardWidget != nullptr) awardWidget->updateAward(wrapper);
    stack(awardWidget, y);
    resize();
}

// Before updateDetail has made the requirement list the answer is no, so an unfilled screen
// doesn't count as ready to upgrade.
bool BuildingUpgradeDetailLayer::isFullFillUpgradeRequirements() const {
    return requirementsWidget != nullptr && requirementsWidget->isFullFillUpgradeRequirements();
}

bool BuildingUpgradeDetailLayer::isFullFillInstantUpgradeRequirements() const {
    return requirementsWidget != nullptr && requirementsWidget->isFullFillInstantUpgradeRequirements();
}

void BuildingUpgradeDetailLayer::onBuyItemClicked(int itemId, int count) {
    UIManager::getInstance()->showUpgradeBuildingShopLayer(itemId, count);
}

void BuildingUpgradeDetailLayer::onBuyResourceClicked(ResourceType type) {
    MainScene* scene = mainScene();
    ItemResourceLayer* resources = scene != nullptr ? scene->getItemResourceLayer() : nullptr;
    if (resources == nullptr) return;
    // The type is set before the layer is shown, so it opens on the resource that was asked for.
    resources->updateResource(type);
    scene->showItemResourceLayer();
}

// Only moves the parts under a new top border; their contents are not read again.
void BuildingUpgradeDetailLayer::arrangeWidgets(int top) {
    // The scrolled area follows the new top border, from the bottom band up.
    layOutBetweenBorders(static_cast<float>(top), bottomBorder);
    float y = viewHeight - topBorder - bottomBorder;
    if (tipWidget != nullptr) tipWidget->setPosition(engine::Vec2(0, y));
    // Without a tip its height is 0, so the requirement list moves up to the top.
    y -= tipHeight;
    actualHeight += tipHeight;
    stack(requirementsWidget, y);
    stack(awardWidget, y);
    resize();
}
