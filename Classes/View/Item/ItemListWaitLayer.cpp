/*
 * Asks for the player's item list behind a dimmed screen and calls the subclass's itemListReady
 * when the answer comes. A subclass calls initItemListScreen first, which ties the notices and the
 * dimming to the wait, then askItemList; onItemListUpdated closes the wait.
 */
#include "View/Item/ItemListWaitLayer.h"

#include "2d/ColorLayer.h"
#include "Constants/ui/widget_util.h"
#include "Logic/User/UserManager.h"
#include "View/Item/ItemListWait.h"
#include "View/ScreenParts.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

ItemListWaitLayer::~ItemListWaitLayer() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool ItemListWaitLayer::initItemListScreen(const char* titleKey, const char* layout) {
    if (!TouchChainMiddleLayer::init()) return false;
    item_list_wait::observeItemList(this, [this](const engine::Notice& object) { onItemListUpdated(object); });
    item_list_wait::endWithDimming(wait, dimLayer);
    // These screens' spinner stands still while the list is asked for.
    wait.setTurning(false);
    addUIMenu(titleKey);
    addScreenBackground(this, rootWidget, layout, visibleSize);
    return true;
}

bool ItemListWaitLayer::onClick(engine::Touch* /*touch*/) { return false; }

void ItemListWaitLayer::placeItemsLayer(TouchChainNode* layer) {
    screen_parts::addList(this, layer, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
}

bool ItemListWaitLayer::askItemList() {
    if (wait.isWaiting()) return false;
    // The mask is made on the first ask and reused; endWithDimming took a reference to this field,
    // so it finds the mask made here.
    if (dimLayer == nullptr) {
        const engine::Size below(visibleSize.width, visibleSize.height - getUIResourceMenuHeight());
        dimLayer = screen_parts::addMask(this, below);
    }
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    wait.start(this, [] { UserManager::getInstance()->doGetItemList(-1); });
    return true;
}

void ItemListWaitLayer::onItemListUpdated(const engine::Notice& /*object*/) {
    // A push also lands here, so a list nobody waits for, or one arriving while the screen is
    // hidden, is dropped.
    if (!isVisible() || !wait.isWaiting()) return;
    wait.answered();
    itemListReady();
}
