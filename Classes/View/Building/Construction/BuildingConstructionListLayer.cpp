/*
 * Builds the construction screen as a frame from init() plus a scrolling list made on first use.
 * updateBuildingItems() creates, places and hooks up the list once, then passes the lot's position
 * on to it at each call.
 */
#include <new>

#include "View/Building/Construction/BuildingConstructionListLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/Building/Construction/BuildingConstructionItemsLayer.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kFrameLayout = "new/general_4_1";
constexpr float kBottomBorder = 150;
constexpr int kListOrder = 400;
}  // namespace

BuildingConstructionListLayer* BuildingConstructionListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingConstructionListLayer());
}

BuildingConstructionListLayer::~BuildingConstructionListLayer() = default;

bool BuildingConstructionListLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("140000");
    addScreenBackground(this, frameWidget, kFrameLayout, visibleSize);
    return true;
}

bool BuildingConstructionListLayer::onClick(engine::Touch* /*touch*/) { return false; }

void BuildingConstructionListLayer::updateBuildingItems(int positionId) {
    // When create() fails the pointer stays null, so the next call tries again.
    if (itemsLayer == nullptr) {
        itemsLayer = BuildingConstructionItemsLayer::create();
        if (itemsLayer == nullptr) return;
        itemsLayer->setAnchorPoint(engine::Vec2(0, 0));
        itemsLayer->setPosition(engine::Vec2(0, 0));
        // The list gets what the resource menu and bottom border leave: 1000 high with a 100 menu
        // gives 750.
        itemsLayer->setContentSize(
            engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kBottomBorder));
        itemsLayer->setLocalZOrder(kListOrder);
        itemsLayer->setTouchChainPriority(kListOrder);
        itemsLayer->setVisible(true);
        itemsLayer->setTouchChainEnabled(true);
        addChild(itemsLayer);
        // Being a child is not enough for touch: onClick() here returns false, so the list needs
        // its own chain node.
        addTouchChainNode(itemsLayer);
    }
    itemsLayer->updateBuildingItems(positionId);
}
