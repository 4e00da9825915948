/*
 * Turns a request for an item into a filled shop list: updateItems records the item and count,
 * dims the screen and starts a wait that asks for the player's item list, and the list
 * notification then ends the wait and passes the recorded pair to the items layer. Error
 * notifications go to the wait itself, and the per-frame update lifts the dimming however the wait
 * ended. init has to run first, as it registers the observers and schedules that update.
 */
#include "View/Item/Special/UpgradeBuildingShopLayer.h"

#include "2d/ColorLayer.h"
#include "Constants/ui/widget_util.h"
#include "Logic/User/UserManager.h"
#include "View/Item/Special/UpgradeBuildingShopItemsLayer.h"
#include "View/MainScene.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

UpgradeBuildingShopLayer* UpgradeBuildingShopLayer::create() {
    return screen_create::zeroFilled<UpgradeBuildingShopLayer>(
        [](void* storage) { return new (storage) UpgradeBuildingShopLayer(); });
}

// The observers capture this layer, so they must go before it is freed; at shutdown the center may
// already be gone, and then there is nothing to remove them from.
UpgradeBuildingShopLayer::~UpgradeBuildingShopLayer() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool UpgradeBuildingShopLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(this, [this](void* object) { onItemListUpdated(object); }, "ui_item_list_updated");
    center.addObserver(this, [this](void* object) { onItemListUpdated(object); }, "ui_push_item_list");
    center.addObserver(this, [this](void* object) { wait.onError(object); }, "user_data_error");
    center.addObserver(this, [this](void* object) { wait.onError(object); }, "logic_error_message");
    addUIMenu("200601");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    itemsLayer = UpgradeBuildingShopItemsLayer::create();
    if (itemsLayer != nullptr) {
        itemsLayer->setAnchorPoint(engine::Vec2(0, 0));
        // Anchored at the bottom left, so the height taken off leaves a free strip at the top for
        // the resource menu.
        itemsLayer->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
        itemsLayer->setLocalZOrder(400);
        itemsLayer->setTouchChainPriority(400);
        itemsLayer->setVisible(true);
        itemsLayer->setTouchChainEnabled(true);
        addChild(itemsLayer);
        addTouchChainNode(itemsLayer);
    }
    // The wait's spinner and time-out.
    scheduleUpdate();
    return true;
}

bool UpgradeBuildingShopLayer::onClick(engine::Touch* /*touch*/) { return false; }

MainScene* UpgradeBuildingShopLayer::getMainScene() const {
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) ENGINE_ASSERT_LOG();
    return scene;
}

void UpgradeBuildingShopLayer::updateItems(int item, int count) {
    // A new item now would replace the pair that the pending answer is going to be used with.
    if (wait.isWaiting()) return;
    if (dimLayer == nullptr) {
        dimLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 175), visibleSize.width,
                                              visibleSize.height - getUIResourceMenuHeight());
        if (dimLayer != nullptr) {
            dimLayer->setAnchorPoint(engine::Vec2(0, 0));
            dimLayer->setLocalZOrder(9998);
            dimLayer->setVisible(false);
            addChild(dimLayer);
        }
    }
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    itemId = item;
    neededCount = count;
    wait.start(this, [] { UserManager::getInstance()->doGetItemList(-1); });
    // The wait may already be over when start returns; the dimming then goes at once.
    if (!wait.isWaiting() && dimLayer != nullptr) dimLayer->setVisible(false);
}

void UpgradeBuildingShopLayer::update(float) {
    wait.follow();
    if (!wait.isWaiting() && dimLayer != nullptr && dimLayer->isVisible()) dimLayer->setVisible(false);
}

void UpgradeBuildingShopLayer::onItemListUpdated(void*) {
    // These notifications also come for list changes this layer did not ask for.
    if (!isVisible() || !wait.isWaiting()) return;
    wait.end();
    if (dimLayer != nullptr) dimLayer->setVisible(false);
    if (itemsLayer != nullptr) itemsLayer->updateItems(itemId, neededCount);
}
