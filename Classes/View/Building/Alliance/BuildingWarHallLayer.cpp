#include "View/Building/Alliance/BuildingWarHallLayer.h"

#include <utility>

#include "Constants/GameLookupUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/NewAlliance/War/AllianceWarTabWidget.h"
#include "base/Log.h"
#include "base/Value.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kSpinnerFrame = "33567.png";
constexpr int kSpinnerZOrder = 2147473647;
constexpr int kMaskZOrder = 9998;
constexpr int kTabZOrder = 500;
constexpr int kJoinWindowZOrder = 500;
constexpr int kListZOrder = 400;
// Height of the tab bar and the band of the building frame above it.
constexpr float kTabHeight = 100;
constexpr float kFrameBand = 160;

const char* const kListNotifications[] = {
    AllianceManager::kWarListOk,
    AllianceManager::kWarDataAdded,
    AllianceManager::kWarDataDeleted,
    AllianceManager::kWarDataUpdated,
};

BuildingWarHallLayer::JoinFlowStarter& joinFlowStarter() {
    static BuildingWarHallLayer::JoinFlowStarter starter;
    return starter;
}

}  // namespace

void BuildingWarHallLayer::setJoinFlowStarter(JoinFlowStarter starter) { joinFlowStarter() = std::move(starter); }

BuildingWarHallLayer* BuildingWarHallLayer::create() { return buildingChildLayerCreate<BuildingWarHallLayer>(); }

BuildingWarHallLayer::~BuildingWarHallLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // One end of the subscription, however many times it was asked for.
    if (subscribed) {
        if (AllianceManager* alliance = AllianceManager::getInstance()) alliance->doUnsubscribeWarListUI();
    }
    spinner = nullptr;
}

bool BuildingWarHallLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : kListNotifications) {
        center.addObserver(this, [this](void* object) { onWarListUpdated(object); }, name);
    }
    // A refused request ends the wait too; the list stays as it was.
    center.addObserver(this, [this](void*) { if (requesting) endRequest(); }, LOGIC_ERROR_MESSAGE);
    center.addObserver(this, [this](void*) { if (requesting) endRequest(); }, USER_DATA_ERROR);

    const engine::Size size = getContentSize();
    tabWidget = AllianceWarTabWidget::create();
    if (tabWidget != nullptr) {
        tabWidget->setLocalZOrder(kTabZOrder);
        tabWidget->setPositionY(size.height - getUIResourceMenuHeight() - kFrameBand - kTabHeight);
        tabWidget->showTab(currentTag);
        tabWidget->updateTab();
        tabWidget->onTabClicked = [this](WarTag tag) { onTabClicked(tag); };
        tabWidget->setVisible(AllianceDataManager::getInstance()->hasAlliance());
        addChild(tabWidget, kTabZOrder);
    }

    maskLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 175), size.width, size.height);
    if (maskLayer != nullptr) {
        maskLayer->setAnchorPoint(engine::Vec2(0, 0));
        maskLayer->setPosition(engine::Vec2(0, 0));
        maskLayer->setVisible(false);
        addChild(maskLayer, kMaskZOrder);
    }
    scheduleUpdate();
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
    if (isNewJoinAlliance()) {
        if (joinFlowStarter()) {
            joinFlowStarter()(this, true, false);
        } else {
            engine::Log::info("BuildingWarHallLayer: the recommended-alliance flow is not there yet");
        }
        return;
    }
    showJoinWindow();
}

void BuildingWarHallLayer::showJoinWindow() {
    if (joinWindow != nullptr) return;
    joinWindow = JoinAllianceWindowWidget::create();
    if (joinWindow == nullptr) return;
    joinWindow->setLocalZOrder(kJoinWindowZOrder);
    joinWindow->updateWindow([] {
        engine::ValueMap options{{"show_join_alliance_window", engine::Value(false)}};
        engine::NotificationCenter::getInstance().postNotification("ui_open_alliance_layer", &options);
    });
    joinWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = getContentSize();
    joinWindow->setPosition(convertToNodeSpace(convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    if (getScale() != 0) joinWindow->setScale(1 / getScale());
    joinWindow->setVisible(true);
    addChild(joinWindow, kJoinWindowZOrder);
}

void BuildingWarHallLayer::updateWars(WarTag tag) {
    if (!requesting) {
        requesting = true;
        spinner = engine::Sprite::createWithSpriteFrameName(kSpinnerFrame);
        if (spinner != nullptr) {
            const engine::Size size = getContentSize();
            spinner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            spinner->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            spinner->setScaleX(getScaleX());
            spinner->setScaleY(getScaleY());
            spinner->setVisible(true);
            addChild(spinner, kSpinnerZOrder);
        }
        if (maskLayer != nullptr) maskLayer->setVisible(true);
    }
    // Each ask restarts the time-out: the latest request is the one awaited.
    requestedAt = GameUser::correctedNow();
    currentTag = tag;
    AllianceManager* alliance = AllianceManager::getInstance();
    if (alliance == nullptr) return;
    alliance->doGetAllianceWarList(0, tag);
    alliance->doSubscribeWarListUI();
    subscribed = true;
}

void BuildingWarHallLayer::onTabClicked(WarTag tag) {
    if (tag != currentTag) updateWars(tag);
}

void BuildingWarHallLayer::endRequest() {
    requesting = false;
    if (spinner != nullptr) {
        spinner->removeFromParent();
        spinner = nullptr;
    }
    if (maskLayer != nullptr) maskLayer->setVisible(false);
}

void BuildingWarHallLayer::onWarListUpdated(void* /*object*/) {
    if (requesting) endRequest();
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
    warListLayer->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + kFrameBand + kTabHeight));
    if (tabWidget != nullptr) tabWidget->updateTab();
}

void BuildingWarHallLayer::update(float /*delta*/) {
    // No answer in time: the wait ends and the list stays as it was.
    if (requesting && GameUser::correctedNow() - requestedAt >= kRequestTimeoutMs) endRequest();
    if (requesting && spinner != nullptr) {
        float rotation = spinner->getRotation() + 30;
        while (rotation > 360) rotation -= 360;
        spinner->setRotation(rotation);
    } else if (!requesting && spinner != nullptr) {
        spinner->removeFromParent();
        spinner = nullptr;
    }
}

bool BuildingWarHallLayer::onClick(engine::Touch* touch) {
    if (!isNewJoinAlliance() && joinWindow != nullptr && joinWindow->isVisible() && joinWindow->onClick(touch)) {
        return true;
    }
    return tabWidget != nullptr && tabWidget->isVisible() && tabWidget->onClick(touch);
}
