/*
 * Loads and shows the war list of one side at a time. updateWars records the tag and makes sure
 * the atlas load has been started, doUpdateWars sends the request under loadWait, and the notices
 * that follow lead to onWarListUpdated, which fills the table. warTag ties these steps together,
 * as the callbacks carry no tag of their own; it therefore must not change while loadWait is
 * waiting, and both update methods return early in that case.
 */
#include <new>

#include "Controller/AllianceController.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"

#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/Member/AllianceMemberScreenParts.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/NewAlliance/War/AllianceWarTabWidget.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

NewAllianceWarLayer* NewAllianceWarLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceWarLayer());
}

// The observers capture this and are removed first; then the subscription made with the list
// request ends.
NewAllianceWarLayer::~NewAllianceWarLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    if (AllianceManager* manager = AllianceManager::getInstance()) manager->doUnsubscribeWarListUI();
    atlasLoader.reset();
}

bool NewAllianceWarLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Four notices share one handler, which ignores the payload and lets the table update itself
    // for the current tag.
    for (const char* name : {AllianceManager::kWarDataAdded, AllianceManager::kWarDataDeleted,
                             AllianceManager::kWarDataUpdated, AllianceManager::kWarListOk}) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onWarListUpdated(object); }, name);
    }
    centre.addObserver(
        this, [this](const engine::Notice& object) { onWarListRefresh(object); },
        AllianceWarListTableViewLayer::kListRefresh);
    // A refusal ends the wait as well, so the tabs work again.
    loadWait.endOn({}, {notice::kUiGetAllianceWarError});
    // The dim layer is hidden however the wait ends. The layer is created further down, which is
    // fine because the callback reads the member when it runs.
    loadWait.setOnEnd([this](RequestWait::End) {
        if (dimLayer != nullptr) dimLayer->setVisible(false);
    });
    warTag = WAR_TAG_ATTACK;
    addUIMenu("135013");
    addScreenBackground(this, backdrop, member_screen::kBackgroundLayout, getContentSize());
    dimLayer = member_screen::addDimLayer(this, getContentSize());
    tabBar = AllianceWarTabWidget::create();
    if (tabBar != nullptr) {
        tabBar->setLocalZOrder(kTabZOrder);
        // The bar starts 100 below the menu, and the list in onWarListUpdated gets the same value
        // as its height, so the two meet. With a height of 960 and a menu of 80 both are 780.
        // Change them together.
        tabBar->setPositionY(getContentSize().height - getUIResourceMenuHeight() - 100);
        tabBar->showTab(warTag);
        tabBar->updateTab();
        tabBar->onTabClicked = [this](WarTag tag) { onTabClicked(tag); };
        addChild(tabBar);
    }
    return true;
}

// The tab bar highlights a tab before it reports the tap. Without the check for a wait, the
// highlight would move while updateWars turned the new tag down.
bool NewAllianceWarLayer::onClick(engine::Touch* touch) {
    // While the list is out the tap stays here and changes nothing.
    if (loadWait.isWaiting()) return true;
    return tabBar != nullptr && tabBar->onClick(touch);
}

// The first call only starts the atlas load, and the request follows from its callback. warTag is
// set beforehand because onResourceLoaded reads it.
void NewAllianceWarLayer::updateWars(WarTag tag) {
    // The list out is shown under the tag it was asked for.
    if (loadWait.isWaiting()) return;
    warTag = tag;
    if (atlasLoader != nullptr) {
        doUpdateWars(tag);
        return;
    }
    atlasLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void NewAllianceWarLayer::onResourceLoaded(engine::Texture* /*texture*/) { doUpdateWars(warTag); }

void NewAllianceWarLayer::doUpdateWars(WarTag tag) {
    // One request at a time: a refresh while the list is out sends nothing,
    // the list that comes is the newer one.
    if (loadWait.isWaiting()) return;
    warTag = tag;
    const auto send = [tag] {
        AllianceManager* manager = AllianceManager::getInstance();
        if (manager == nullptr) return;
        manager->doGetAllianceWarList(0, tag);
        manager->doSubscribeWarListUI();
    };
    // Shown before the wait starts: should the wait end at once, its callback hides the layer
    // again, whereas showing it afterwards would leave the screen dimmed.
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    loadWait.start(this, send);
}

// The table is created with the first notice and reused from then on. If its creation fails, the
// next notice tries again.
void NewAllianceWarLayer::onWarListUpdated(const engine::Notice& /*object*/) {
    loadWait.answered();
    if (warList == nullptr) {
        warList = AllianceWarListTableViewLayer::create();
        if (warList != nullptr) {
            warList->setAnchorPoint(engine::Vec2(0, 0));
            warList->setPosition(engine::Vec2(0, 0));
            const engine::Size size = getContentSize();
            warList->setContentSize(engine::Size(size.width, size.height - getUIResourceMenuHeight() - 100));
            warList->setLocalZOrder(kTableZOrder);
            warList->setTouchChainPriority(kTableZOrder);
            warList->setVisible(true);
            warList->setTouchChainEnabled(true);
            addChild(warList);
            addTouchChainNode(warList);
        }
    }
    if (warList != nullptr) warList->updateWars(warTag, true);
    if (tabBar != nullptr) tabBar->updateTab();
    // Posted after the table and the badges are up to date, and again on every update, so
    // observers must cope with repeats.
    engine::NotificationCenter::getInstance().postNotification(AllianceController::kWarShowed, nullptr);
}

void NewAllianceWarLayer::onWarListRefresh(const engine::Notice& /*object*/) { doUpdateWars(warTag); }

// A tap on the tab already shown sends no request.
void NewAllianceWarLayer::onTabClicked(WarTag tag) {
    if (tag == warTag) return;
    updateWars(tag);
}
