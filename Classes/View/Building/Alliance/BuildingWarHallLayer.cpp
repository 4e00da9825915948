/*
 * Runs the war list as a cycle of request, wait and notification. A building refresh or a tab tap
 * ends in updateWars(), which records the tag and starts the wait; a list notification reaches
 * onWarListUpdated(), which ends the wait and fills the list. The two halves are joined only by
 * currentTag, so it must not change while a request is out, and both updateWars() and onClick()
 * refuse work until the wait is over.
 */
#include "View/Building/Alliance/BuildingWarHallLayer.h"

#include <utility>

#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/NewAlliance/War/AllianceWarTabWidget.h"
#include "core/NotificationCenter.h"

namespace {

// Tabs lie above the list. The list's z-order also serves as its touch-chain priority.
constexpr int kTabZOrder = 500;
constexpr int kListZOrder = 400;
// Height of the tab bar and the band of the building frame above it.
constexpr float kTabHeight = 100;
// Both the tab bar's y and the list's top border are built from these two and the menu height: in
// a layer 1000 high with a menu of 60, the tabs sit at 1000 - 60 - 160 - 100 = 680 and the border
// is 320.
constexpr float kFrameBand = 160;

const char* const kListNotifications[] = {
    AllianceManager::kWarListOk,
    AllianceManager::kWarDataAdded,
    AllianceManager::kWarDataDeleted,
    AllianceManager::kWarDataUpdated,
};

}  // namespace

BuildingWarHallLayer* BuildingWarHallLayer::create() { return buildingChildLayerCreate<BuildingWarHallLayer>(); }

BuildingWarHallLayer::~BuildingWarHallLayer() {
    // The observers capture this layer, so they must go before it does.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // One end of the subscription, however many times it was asked for.
    if (subscribed) {
        if (AllianceManager* alliance = AllianceManager::getInstance()) alliance->doUnsubscribeWarListUI();
    }
}

bool BuildingWarHallLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : kListNotifications) {
        center.addObserver(
            this, [this](const engine::Notice& object) { onWarListUpdated(object); }, name);
    }

    const engine::Size size = getContentSize();
    tabWidget = AllianceWarTabWidget::create();
    if (tabWidget != nullptr) {
        tabWidget->setLocalZOrder(kTabZOrder);
        tabWidget->setPositionY(size.height - getUIResourceMenuHeight() - kFrameBand - kTabHeight);
        // The tab is chosen before the tap handler is set, so this first choice cannot send a
        // request.
        tabWidget->showTab(currentTag);
        tabWidget->updateTab();
        tabWidget->onTabClicked = [this](WarTag tag) { onTabClicked(tag); };
        tabWidget->setVisible(AllianceDataManager::getInstance()->hasAlliance());
        addChild(tabWidget, kTabZOrder);
    }

    frame.addMask(size);
    return true;
}

void BuildingWarHallLayer::updateBuilding(std::shared_ptr<Building> /*building*/) {
    if (AllianceDataManager::getInstance()->hasAlliance()) {
        if (tabWidget != nullptr) tabWidget->setVisible(true);
        // The first look is the attack list; later refreshes keep the tab shown.
        updateWars(refreshedOnce ? currentTag : WAR_TAG_ATTACK);
        refreshedOnce = true;
        return;
    }
    frame.showJoin();
}

void BuildingWarHallLayer::updateWars(WarTag tag) {
    // One request at a time: the list out is shown under the tag it was asked for.
    if (frame.isWaiting()) return;
    currentTag = tag;
    AllianceManager* alliance = AllianceManager::getInstance();
    // The request captures the manager and the tag by value, so it does not depend on later
    // changes to currentTag.
    frame.beginWait([alliance, tag] {
        if (alliance != nullptr) alliance->doGetAllianceWarList(0, tag);
    });
    if (alliance == nullptr) return;
    alliance->doSubscribeWarListUI();
    subscribed = true;
}

void BuildingWarHallLayer::onTabClicked(WarTag tag) {
    if (tag != currentTag) updateWars(tag);
}

void BuildingWarHallLayer::onWarListUpdated(const engine::Notice& /*object*/) {
    // Ends the wait before anything can return early, so the spinner goes even when no list layer
    // can be made.
    frame.endWait();
    if (warListLayer == nullptr) {
        warListLayer = AllianceWarListTableViewLayer::create();
        if (warListLayer == nullptr) return;
        const engine::Size size = getContentSize();
        warListLayer->setAnchorPoint(engine::Vec2(0, 0));
        warListLayer->setPosition(engine::Vec2(0, 0));
        warListLayer->setContentSize(engine::Size(size.width, size.height - getUIResourceMenuHeight() - kTabHeight));
        warListLayer->setLocalZOrder(kListZOrder);
        warListLayer->setTouchChainPriority(kListZOrder);
        warListLayer->setVisible(true);
        warListLayer->setTouchChainEnabled(true);
        addChild(warListLayer, kListZOrder);
        addTouchChainNode(warListLayer);
    }
    warListLayer->updateWars(currentTag, false);
    // Set on every update, because the menu height is read afresh.
    warListLayer->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + kFrameBand + kTabHeight));
    if (tabWidget != nullptr) tabWidget->updateTab();
}

bool BuildingWarHallLayer::onClick(engine::Touch* touch) {
    if (frame.joinWindowTakes(touch)) return true;
    // While the list is out the tabs keep the tab it was asked for.
    if (frame.isWaiting()) return true;
    return tabWidget != nullptr && tabWidget->isVisible() && tabWidget->onClick(touch);
}
