/*
 * Lists the bundles of one item and buys the tapped one with diamonds. updateItems() builds the
 * rows; onClick() checks the diamonds, starts the wait and sends the purchase through UserManager.
 * onItemListUpdated() ends the wait, rebuilds the rows with the new count and closes the shop once
 * enough is owned. A refusal or a time-out leads back to updateItems() too.
 */
#include <new>

#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopItemsLayer.h"

#include "2d/Sprite.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "Constants/ResponseConstants.h"
#include "Logic/User/UserManager.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

UpgradeBuildingShopItemsLayer* UpgradeBuildingShopItemsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) UpgradeBuildingShopItemsLayer());
}

UpgradeBuildingShopItemsLayer::~UpgradeBuildingShopItemsLayer() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool UpgradeBuildingShopItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onItemListUpdated(object); }, PushItemListHandler::kPushed);
    // The purchase's own answer carries the new stock as well.
    center.addObserver(
        this, [this](const engine::Notice& object) { onItemListUpdated(object); }, BuyItemHandler::kBought);
    wait.setTurning(false);
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    wait.setOnEnd([this](RequestWait::End end) {
        // Refused or lost: the rows take taps again.
        if (end != RequestWait::End::Answered) updateItems(itemId, requiredCount);
    });
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    return true;
}

void UpgradeBuildingShopItemsLayer::updateItems(int item, int count) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(item);
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(item);
    // An unknown item changes nothing: the earlier rows, item and count stay.
    if (config == nullptr || desc == nullptr) return;
    const std::shared_ptr<Item> stack = GameUser::getInstance()->getItem(item);
    itemId = item;
    requiredCount = count;
    // The list holds plain pointers, so the old widgets are taken off the screen before the
    // pointers are dropped.
    for (const ShopItem& row : rows) {
        if (row.widget != nullptr) row.widget->removeFromParent();
    }
    rows.clear();
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    for (const auto& [quantity, price] : config->getItemsPrices()) {
        auto record = std::make_shared<ItemWidget::ItemInfo>(item, price, ItemWidget::ButtonMode::Buy);
        ItemWidget* widget = ItemWidget::create();
        if (widget == nullptr) continue;
        widget->updateItem(record, true);
        // These setters come after updateItem(), so the row ends up with the bundle's own name and
        // price and the owned count, 0 when the player has no stack.
        widget->setItemName(LanguageConfig::getInstance()->getString(desc->getName()) + " x " +
                            num_to_english_text(quantity));
        widget->setItemPrice(price);
        widget->setItemCount(stack != nullptr ? stack->getCount() : 0);
        if (container != nullptr) container->addChild(widget);
        rows.push_back(ShopItem{quantity, price, widget});
        const float height = ItemWidget::getItemHeight(*record);
        y -= height;
        actualHeight += height;
        widget->setPositionY(y);
    }
    resize();
}

// No method here switches the rows back on; updateItems() replaces them with new ones instead.
void UpgradeBuildingShopItemsLayer::disableButtons() {
    for (const ShopItem& row : rows) {
        if (row.widget != nullptr) row.widget->updateItem(false);
    }
}

bool UpgradeBuildingShopItemsLayer::onClick(engine::Touch* touch) {
    for (const ShopItem& row : rows) {
        if (row.widget == nullptr || !row.widget->onClick(touch)) continue;
        // A tap on a row during a wait is consumed without a second purchase.
        if (wait.isWaiting()) return true;
        const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
        // Exactly the price is enough: with a price of 500, 500 diamonds buy and 499 lead to the
        // recharge check. A missing village counts as too few.
        if (city == nullptr || city->getDiamond() < row.price) {
            if (WindowController* windows = WindowController::getInstance()) windows->isGoldEnoughOrShowRecharge(row.price);
            return true;
        }
        engine::Widget* panel = ui_get_child_widget(row.widget->getRootWidget(), "Panel_11");
        if (panel == nullptr) return true;
        engine::Widget* button = ui_get_child_widget(panel, "Button_9");
        if (button == nullptr) {
            ENGINE_ASSERT_LOG();
            return true;
        }
        // Copied out of the row, because rows may be rebuilt before the wait is over and the
        // reference would then dangle.
        const int quantity = row.quantity;
        const int item = itemId;
        // The buttons go off only if the wait really started; otherwise no end would come to
        // rebuild them.
        if (wait.start(button, [item, quantity] { UserManager::getInstance()->doBuyItemDirectly(item, quantity, false); }))
            disableButtons();
        return true;
    }
    return false;
}

void UpgradeBuildingShopItemsLayer::onItemListUpdated(const engine::Notice&) {
    // Two notices lead here. The first one ends the wait, and a later one, or a list pushed for
    // another reason, is ignored.
    if (!wait.isWaiting()) return;
    wait.answered();
    updateItems(itemId, requiredCount);
    const std::shared_ptr<Item> stack = GameUser::getInstance()->getItem(itemId);
    // With 5 needed and 3 owned, a bundle of 1 gives 4 and the shop stays open for another buy;
    // the next one gives 5 and closes it.
    if (stack != nullptr && stack->getCount() >= requiredCount) {
        if (MainScene* scene = mainScene()) scene->closeUpgradeBuildingShopLayer();
    }
}
