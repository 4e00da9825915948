/*
 * Puts one giftable item into a shared item row and turns that row's buy-and-use button into a
 * send button. updateItem() stores receiver and item, then tryUpdateItem() builds the row once and
 * refills it on later calls. A tap travels from onClick() to the row, which calls back into
 * send(). There the price is checked against the player's gold before the confirmation window
 * opens.
 */
#include "View/Item/Gift/GiftModeWidget.h"

#include <cmath>
#include <memory>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/User/UserDataManager.h"
#include "View/Item/Gift/GiftModeWindow.h"
#include "base/RefCounted.h"
#include "ui/Text.h"
#include "ui/Widget.h"

GiftModeWidget* GiftModeWidget::create() { return engine::initAutoreleased(new (std::nothrow) GiftModeWidget()); }

GiftModeWidget::~GiftModeWidget() = default;

bool GiftModeWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Cuts the fraction off, so a configured 4.9 gives 4. An id without a config gives 0.
int GiftModeWidget::giftPrice(int id) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(id);
    return config != nullptr ? static_cast<int>(std::trunc(config->getPriceGift())) : 0;
}

float GiftModeWidget::getItemHeight(int id) {
    // The buy-and-use row of the item lists has the gift row's height.
    return ItemWidget::getItemHeight(ItemWidget::ItemInfo(id, ItemWidget::ButtonMode::BuyAndUse));
}

void GiftModeWidget::updateItem(const std::string& receiver, const std::string& name, int item) {
    receiverId = receiver;
    receiverName = name;
    itemId = item;
    tryUpdateItem();
}

void GiftModeWidget::tryUpdateItem() {
    // With no description or config for the id nothing is built, so before the first good fill
    // itemRow stays null and onClick() answers false.
    if (ItemDesc::getItemDesc(itemId) == nullptr || ItemConfig::getItemConfig(itemId) == nullptr) return;
    if (itemRow == nullptr) {
        itemRow = ItemWidget::create();
        if (itemRow == nullptr) return;
        addChild(itemRow);
    }
    itemRow->setFavoriteEnabled(false);
    itemRow->updateItem(std::make_shared<ItemWidget::ItemInfo>(itemId, giftPrice(itemId), ItemWidget::ButtonMode::BuyAndUse),
                        true);
    // The callback reads the fields when the button is tapped, so a refilled row sends its present
    // item.
    itemRow->onBuyAndUseClicked = [this](ItemWidget*, int) { send(); };
    engine::Widget* root = itemRow->getRootWidget();
    engine::Widget* panel = ui_get_child_widget(root, "Panel_11");
    if (panel != nullptr) {
        // Written after the row's own fill, so that these texts are the ones that remain.
        game::ui::setText(panel, "Label_17", "B100193");
        if (engine::Text* price = ui_get_child_text(panel, "Label_18")) {
            price->setVisible(true);
            price->setString(num_to_english_text(giftPrice(itemId)));
        }
    }
    // The receiver's wish list, read at each fill; the mark takes no tap here.
    const bool wished = UserDataManager::getInstance()->getGiftFavorites(receiverId).count(itemId) > 0;
    game::ui::setVisible(root, "Panel_29", true);
    game::ui::setVisible(root, "Image_32", true);
    game::ui::setVisible(root, "Image_31", wished);
    // The width stays as it was; only the height follows the item.
    setContentSize(engine::Size(getContentSize().width, getItemHeight(itemId)));
}

bool GiftModeWidget::onClick(engine::Touch* touch) { return itemRow != nullptr && itemRow->onClick(touch); }

void GiftModeWidget::send() {
    WindowController* windows = WindowController::getInstance();
    // The price is worked out again at the tap; when the gold falls short, no confirmation opens.
    if (windows == nullptr || !windows->isGoldEnoughOrShowRecharge(giftPrice(itemId))) return;
    GiftModeWindow* window = GiftModeWindow::create();
    if (window == nullptr) return;
    window->showGiftMode(receiverId, receiverName, itemId);
    windows->showWindow(window);
}
