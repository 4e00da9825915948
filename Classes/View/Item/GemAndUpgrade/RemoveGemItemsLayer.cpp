/*
 * Shows the ways to remove one gem and sends the chosen removal to EquipmentManager. updateItems()
 * fills the header and the rows for a socket. A header tap goes from onClick() straight to send(),
 * while a row tap reaches it through onUseClicked() or onBuyAndUseClicked(). One RequestWait is
 * shared by all of them, so nothing more is sent while a removal is under way. The equipment
 * update ends the wait and closes the screen; another end puts the buttons back.
 */
#include "View/Item/GemAndUpgrade/RemoveGemItemsLayer.h"

#include <cmath>
#include <new>

#include "2d/Sprite.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

// Per gem colour 0 to 5: the removal items and whether each may be used.
const std::vector<std::pair<int, bool>> kRemovalItems[6] = {
    {{1050000, true}, {1050001, true}, {1050002, true}},   {{1050000, true}, {1050001, true}, {1050002, true}},
    {{1050000, false}, {1050001, true}, {1050002, true}},  {{1050000, false}, {1050001, true}, {1050002, true}},
    {{1050000, false}, {1050001, false}, {1050002, true}}, {{1050000, false}, {1050001, false}, {1050002, true}},
};

engine::Widget* headerButton(engine::Widget* header) {
    return ui_get_child_widget(ui_get_child_widget(header, "Panel_10"), "Button_9");
}

// Takes a null row, so the result of rowOf() can be passed straight in. The panel picks the
// button: Panel_10 for use, Panel_11 for buy and use.
engine::Widget* rowButton(ItemWidget* row, const char* panel) {
    return row != nullptr ? ui_get_child_widget(ui_get_child_widget(row->getRootWidget(), panel), "Button_9") : nullptr;
}

}  // namespace

RemoveGemItemsLayer* RemoveGemItemsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RemoveGemItemsLayer());
}

RemoveGemItemsLayer::~RemoveGemItemsLayer() {
    // The observer captures this layer and must go with it. The centre can already be gone at
    // shutdown, so it is asked for only while it exists.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool RemoveGemItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onEquipmentDataUpdated(object); },
        notice::kUiEquipmentDataUpdated);
    // The two error notices end the wait as a refusal. Success is not listed here, because
    // onEquipmentDataUpdated() reports it by calling answered().
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    wait.setOnEnd([this](RequestWait::End end) {
        // After an answer the screen closes, so the buttons stay off; after any other end the
        // player is still here and needs them.
        if (end != RequestWait::End::Answered) enableButtons();
    });
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    return true;
}

// Empty for an unknown gem or a colour outside 0 to 5, which also keeps the table index in range.
std::vector<std::pair<int, bool>> RemoveGemItemsLayer::getShownItems(int gem) {
    const std::shared_ptr<GemConfig> config = GemConfig::getGemConfig(gem);
    if (config == nullptr) return {};
    const int colour = config->getColor();
    if (colour < 0 || colour >= 6) return {};
    return kRemovalItems[colour];
}

void RemoveGemItemsLayer::updateItems(int equipment, int position, int gem) {
    const std::vector<std::pair<int, bool>> shown = getShownItems(gem);
    // Checked before anything is stored, so an unknown gem leaves the earlier rows and socket in
    // place.
    if (shown.empty()) return;
    equipmentId = equipment;
    gemPosition = position;
    gemId = gem;
    for (ItemWidget* row : rows) row->removeFromParent();
    rows.clear();
    usable.clear();
    // y runs down from the top and each widget is placed after its height is taken off. With a
    // view of 1000 and borders of 100 and 150, y starts at 750; a header of 100 sits at 650 and a
    // row of 200 at 450, while actualHeight grows from 250 to 550.
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    if (container != nullptr) addPoolWidget(container, &pool, header, kRowLayout, engine::Vec2(0, 0));
    if (header != nullptr) {
        game::ui::setVisible(header, "Panel_10", true);
        for (const char* hidden : {"Panel_11", "Panel_18", "Panel_19", "Label_4", "Panel_29", "Label_6"})
            game::ui::setVisible(header, hidden, false);
        game::ui::setImage(header, "Image_5", "remove_icon");
        game::ui::setText(header, "Label_32", "161007");
        game::ui::setText(header, "Label_7", "161008");
        auto* button = dynamic_cast<engine::Button*>(headerButton(header));
        if (button == nullptr) {
            ENGINE_ASSERT_LOG();
        } else {
            button->setVisible(true);
            button->setTitleText(game::ui::getText("B100007"));
            button->setBright(true);
            button->loadTextureNormal("button_9patch_01.png", engine::TextureResType::Plist);
            button->loadTexturePressed("button_9patch_02.png", engine::TextureResType::Plist);
        }
        const float height = header->getContentSize().height;
        y -= height;
        actualHeight += height;
        header->setPositionY(y);
    }
    // Items the colour does not allow still get a row, with canUse false: colour 2 shows 1050000
    // switched off and 1050001 and 1050002 switched on.
    for (const auto& [item, canUse] : shown) {
        const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(item);
        // An item with no entry in the bag counts as 0 and gets the buy-and-use button; from 1 on
        // it gets the use button.
        const int count = owned != nullptr ? owned->getCount() : 0;
        ItemWidget* row = ItemWidget::create();
        if (row == nullptr) continue;
        row->setFavoriteEnabled(false);
        auto record = std::make_shared<ItemWidget::ItemInfo>(
            item, count > 0 ? ItemWidget::ButtonMode::Use : ItemWidget::ButtonMode::BuyAndUse);
        row->onUseClicked = [this](ItemWidget* r, int id) { onUseClicked(r, id); };
        row->onBuyAndUseClicked = [this](ItemWidget* r, int id) { onBuyAndUseClicked(r, id); };
        row->updateItem(record, canUse);
        if (container != nullptr) container->addChild(row);
        rows.push_back(row);
        // Pushed together with the row, after the skip of a failed one, so that usable[i] belongs
        // to rows[i].
        usable.push_back(canUse);
        const float height = ItemWidget::getItemHeight(*record);
        y -= height;
        actualHeight += height;
        row->setPositionY(y);
    }
    resize();
}

void RemoveGemItemsLayer::disableButtons() {
    if (auto* button = dynamic_cast<engine::Button*>(headerButton(header))) button->setBright(false);
    for (ItemWidget* row : rows) row->updateItem(false);
}

// The header passes item 0 without purchase, a use passes the item without purchase, and a
// buy-and-use passes the item with purchase.
void RemoveGemItemsLayer::send(engine::Widget* button, int payItem, bool purchase) {
    disableButtons();
    // Local copies keep the socket as it was at the tap, even if updateItems() stores another one
    // later.
    const int equipment = equipmentId;
    const int position = gemPosition;
    wait.start(button, [=] { EquipmentManager::getInstance()->doRemoveGem(equipment, position, payItem, purchase); });
}

bool RemoveGemItemsLayer::onClick(engine::Touch* touch) {
    if (header != nullptr && header->isVisible()) {
        engine::Widget* button = headerButton(header);
        if (button != nullptr && ui_button_is_clicked(button, touch)) {
            // A tap on the header button during a wait is still consumed, but sends nothing.
            if (!wait.isWaiting()) send(button, 0, false);
            return true;
        }
    }
    for (ItemWidget* row : rows) {
        if (row->onClick(touch)) return true;
    }
    return false;
}

void RemoveGemItemsLayer::onUseClicked(ItemWidget* row, int itemId) {
    // Touches still reach the rows during a wait, so the check is needed here as well.
    if (row == nullptr || wait.isWaiting()) return;
    send(rowButton(row, "Panel_10"), itemId, false);
}

ItemWidget* RemoveGemItemsLayer::rowOf(int itemId) const {
    for (ItemWidget* row : rows) {
        if (row->getDataIndex() == itemId) return row;
    }
    return nullptr;
}

void RemoveGemItemsLayer::onBuyAndUseClicked(ItemWidget* row, int itemId) {
    if (row == nullptr || wait.isWaiting()) return;
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (config == nullptr || rowButton(row, "Panel_11") == nullptr) return;
    // The fraction is dropped: a price of 99.9 is checked and shown as 99.
    const int price = static_cast<int>(std::trunc(config->getPrice()));
    if (!hasEnoughCoins(price)) return;
    // The rows may be made again while it asks: the button is looked up then.
    UIManager::getInstance()->showConfirm(getBuyItemConfirmString(itemId), static_cast<double>(price),
                                          life.guard([this, itemId] {
                                              // Another removal may have started while the
                                              // question was open, so the wait is checked again
                                              // before sending.
                                              engine::Widget* button = rowButton(rowOf(itemId), "Panel_11");
                                              if (button != nullptr && !wait.isWaiting()) send(button, itemId, true);
                                          }),
                                          nullptr);
}

void RemoveGemItemsLayer::enableButtons() {
    if (auto* button = dynamic_cast<engine::Button*>(headerButton(header))) button->setBright(true);
    // Each row returns to its own state, not simply to on: for colour 4 only the third row is
    // switched on again.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->updateItem(usable[i]);
}

void RemoveGemItemsLayer::onEquipmentDataUpdated(const engine::Notice&) {
    // Equipment can change for other reasons; without a removal under way the notice must not
    // close the screen.
    if (!wait.isWaiting()) return;
    wait.answered();
    if (MainScene* scene = mainScene()) scene->closeRemoveGemLayer();
}
