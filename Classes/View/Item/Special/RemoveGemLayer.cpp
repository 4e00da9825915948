/*
 * Fetches a fresh item list before showing the items for one gem socket. updateItems() stores the
 * socket, dims the screen and starts a wait around the request. The list notice ends the wait and
 * passes the stored socket to the items layer, while an error notice goes to the wait itself.
 * update() follows the wait in each frame and lifts the dimming once it is over.
 */
#include "View/Item/Special/RemoveGemLayer.h"

#include "2d/ColorLayer.h"
#include "Constants/ui/widget_util.h"
#include "Logic/User/UserManager.h"
#include "View/Item/Special/RemoveGemItemsLayer.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

RemoveGemLayer* RemoveGemLayer::create() {
    return screen_create::zeroFilled<RemoveGemLayer>([](void* storage) { return new (storage) RemoveGemLayer(); });
}

RemoveGemLayer::~RemoveGemLayer() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool RemoveGemLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(this, [this](void* object) { onItemListUpdated(object); }, "ui_item_list_updated");
    center.addObserver(this, [this](void* object) { onItemListUpdated(object); }, "ui_push_item_list");
    center.addObserver(this, [this](void* object) { wait.onError(object); }, "user_data_error");
    center.addObserver(this, [this](void* object) { wait.onError(object); }, "logic_error_message");
    addUIMenu("161006");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    // The wait's spinner and time-out.
    scheduleUpdate();
    return true;
}

bool RemoveGemLayer::onClick(engine::Touch* /*touch*/) { return false; }

void RemoveGemLayer::updateItems(int equipment, int position, int gem) {
    // A call during a wait is dropped, so the stored socket stays the one the pending request was
    // made for.
    if (wait.isWaiting()) return;
    equipmentId = equipment;
    gemPosition = position;
    gemId = gem;
    if (dimLayer == nullptr) {
        // The height leaves out the resource menu, so that strip isn't dimmed.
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
    wait.start(this, [] { UserManager::getInstance()->doGetItemList(-1); });
    // If start() leaves nothing to wait for, the dimming goes at once.
    if (!wait.isWaiting() && dimLayer != nullptr) dimLayer->setVisible(false);
}

void RemoveGemLayer::update(float) {
    wait.follow();
    // Covers waits that end without a list notice, such as by time-out.
    if (!wait.isWaiting() && dimLayer != nullptr && dimLayer->isVisible()) dimLayer->setVisible(false);
}

void RemoveGemLayer::onItemListUpdated(void*) {
    // Two notices lead here; the first ends the wait, so the second is ignored, as are pushes
    // nobody waits for.
    if (!isVisible() || !wait.isWaiting()) return;
    wait.end();
    if (dimLayer != nullptr) dimLayer->setVisible(false);
    if (itemsLayer == nullptr) {
        itemsLayer = RemoveGemItemsLayer::create();
        if (itemsLayer == nullptr) return;
        itemsLayer->setAnchorPoint(engine::Vec2(0, 0));
        itemsLayer->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
        // Below the dimming's 9998, so an items layer from an earlier call is covered during the
        // next wait.
        itemsLayer->setLocalZOrder(400);
        itemsLayer->setTouchChainPriority(400);
        itemsLayer->setVisible(true);
        itemsLayer->setTouchChainEnabled(true);
        addChild(itemsLayer);
        addTouchChainNode(itemsLayer);
    }
    itemsLayer->updateItems(equipmentId, gemPosition, gemId);
}
