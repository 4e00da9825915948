/*
 * Draws one item row whose panels, buttons and height depend on the item's rule, the button mode
 * and the number owned. updateItem stores the shared info, redraws through tryUpdateItem, which
 * loads the layout on first need, then sets the buttons' brightness. getItemHeight computes the
 * height from the same data that decides which extra parts are drawn, so the two have to be
 * changed together. onClick tests the buttons of the current mode first and the favourite marks
 * afterwards. Game data is read through ItemRowServices, and two notices refresh the favourite
 * mark between updates.
 */
#include "View/Widget/ItemWidget.h"

#include <cmath>
#include <new>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "Config/Reward/RewardContent.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/UserManager.h"
#include "View/RequestWait.h"
#include "base/Log.h"
#include "2d/Sprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// The rule type that gets one extra line: getItemHeight reserves its room and updateEquipmentItem
// draws it.
constexpr int kEquipmentType = 6;

// Takes null, so the result of child(), which has already logged a missing widget, can be passed
// straight in.
void showIf(engine::Widget* widget, bool visible) {
    if (widget != nullptr) widget->setVisible(visible);
}

void setImage(engine::Widget* parent, const char* name, const std::string& image) {
    ImageDownloaderNode::setImage(parent, name, image, "", false);
}

// A name key that may still be on its way in a language pack.
void showName(engine::Widget* parent, const char* name, const std::string& key) {
    LanguageDownloaderNode::setText(parent, name, key, key, false);
}

// The panel's visibility counts too: tryUpdateItem chooses the panels by mode, and a button inside
// a hidden panel must not react.
bool isButtonTapped(engine::Widget* panel, engine::Widget* button, engine::Touch* touch) {
    return panel != nullptr && panel->isVisible() && ui_button_is_clicked(button, touch);
}

}  // namespace

// ---- services

ItemRowServices& ItemRowServices::get() {
    // Built on the first call and shared by every row in the process.
    static ItemRowServices process;
    return process;
}

int ItemRowServices::ownedCount(int itemId) {
    std::shared_ptr<Item> item = GameUser::getInstance()->getItem(itemId);
    return item != nullptr ? item->getCount() : 0;
}

// Empty when the box data or its content is not there; getItemHeight then goes on to the height
// the type or mode gives, and no reward line is drawn.
std::vector<std::pair<int, int>> ItemRowServices::chestLines(int itemId) {
    std::vector<std::pair<int, int>> lines;
    UserDataManager* users = UserDataManager::getInstance();
    const std::shared_ptr<ItemBoxData> box = users != nullptr ? users->getItemBox(itemId) : nullptr;
    if (!box || !box->rewardContent) return lines;
    for (const RewardContent::ItemInfo& item : box->rewardContent->getItemInfos()) lines.emplace_back(item.id, item.nums);
    return lines;
}
bool ItemRowServices::isGiftFavorite(int itemId) {
    UserDataManager* users = UserDataManager::getInstance();
    return users != nullptr && users->getGiftFavorites(GameUser::getInstance()->getId()).count(itemId) > 0;
}
// A negative colour means no quality: updateRewardItem then shows the plain picture instead of the
// framed one. The same value stands in when there is no controller.
int ItemRowServices::itemColor(int itemId) {
    const ItemController* items = ItemController::getInstance();
    return items != nullptr ? items->getItemColor(itemId) : -1;
}

// Passes the wish on to the user manager and changes nothing on screen. The row repaints its mark
// when one of the notices registered in init arrives, or at its next update.
void ItemRowServices::markGiftFavorite(int itemId, bool favorite) {
    UserManager* users = UserManager::getInstance();
    if (users == nullptr) return;
    if (favorite) {
        users->doAddGiftFavorite(itemId);
    } else {
        users->doRemoveGiftFavorite(itemId);
    }
}

// ---- row

ItemWidget* ItemWidget::create() { return engine::initAutoreleased(new (std::nothrow) ItemWidget()); }

ItemWidget::~ItemWidget() {
    // The observers registered in init capture this row, so they must go before it does. At
    // shutdown the centre may already be destroyed, and then it must not be touched.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

// No layout is loaded here; that waits for the first tryUpdateItem that finds the item's
// description and rule. Both notices lead to one handler that ignores the notice's content,
// because the row looks up its own item's state again.
bool ItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onFavoriteUpdated(object); }, notice::kUiAddGiftFavoriteUpdated);
    center.addObserver(
        this, [this](const engine::Notice& object) { onFavoriteUpdated(object); },
        notice::kUiRemoveGiftFavoriteUpdated);
    return true;
}

// Before the layout is loaded the answer is null without a log entry; afterwards a missing name is
// logged as a fault of the layout.
engine::Widget* ItemWidget::child(const char* name) const {
    engine::Widget* widget = ui_get_child_widget(rootWidget_, name);
    if (widget == nullptr && rootWidget_ != nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

// Searches in two steps because names repeat: "Button_9" exists in both "Panel_10" and "Panel_11",
// and a search from the root could not tell which one is meant.
engine::Widget* ItemWidget::child(const char* panel, const char* name) const {
    engine::Widget* parent = child(panel);
    if (parent == nullptr) return nullptr;
    engine::Widget* widget = ui_get_child_widget(parent, name);
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

// The brightness comes after tryUpdateItem, since that call may be the one that loads the buttons.
// Null info leaves the drawn row and the data index as they were, but onClick then ignores
// touches. Scheduling lets update turn the spinner.
void ItemWidget::updateItem(std::shared_ptr<ItemInfo> info, bool buttonsEnabled) {
    itemInfo_ = std::move(info);
    if (itemInfo_ != nullptr) setDataIndex(itemInfo_->itemId);
    tryUpdateItem();
    setButtonEnalbed(buttonsEnabled);
    scheduleUpdate();
}

// Redraws with the info already held, for instance after the owned count changed. The parameter is
// taken by value, so the shared pointer is copied before it is moved back into the member.
void ItemWidget::updateItem(bool buttonsEnabled) { updateItem(itemInfo_, buttonsEnabled); }

// Needs no loaded row, only the info and the item tables. The first matching case wins: a chest
// that is not locked and has lines, then equipment in any mode, then the button mode. A chest with
// three lines gets the base plus three line heights plus 10; one without known lines falls through
// to the later cases.
float ItemWidget::getItemHeight(const ItemInfo& info) {
    const float base = getLordNew05Height();
    ItemRowServices& services = ItemRowServices::get();
    std::shared_ptr<ItemConfig> rule = ItemConfig::getItemConfig(info.itemId);
    if (rule != nullptr) {
        if (rule->isChest() && info.mode != ButtonMode::Locked) {
            const std::size_t lines = services.chestLines(info.itemId).size();
            if (lines > 0) return base + kLineHeight * static_cast<float>(lines) + 10;
        }
        if (rule->getType() == kEquipmentType) return base + kLineHeight + 10;
    }
    switch (info.mode) {
        case ButtonMode::Buy: {
            std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(info.itemId);
            // The 23 points make room for "Panel_19", which tryUpdateItem shows under the same
            // condition: the item has a use and at least one is owned.
            if (desc != nullptr && desc->getUse() != 0 && services.ownedCount(info.itemId) >= 1) return base + 23;
            return base;
        }
        case ButtonMode::None:
        case ButtonMode::Use:
        case ButtonMode::BuyAndUse:
        case ButtonMode::Locked:
            return base;
    }
    // Reached only when the mode holds a value outside the cases above, as each of them returns.
    return 0;
}

// What the row needs beyond the plain height, for example 23 for an owned, usable item in Buy mode
// that is neither equipment nor a chest with lines; 0 without info.
float ItemWidget::getItemOffsetHeight() const {
    return itemInfo_ == nullptr ? 0 : getItemHeight(*itemInfo_) - getLordNew05Height();
}

// Without info, a description or a rule it returns early and the earlier drawing stays. A row may
// be given another item at any time, so each part that depends on the item is set or hidden anew
// instead of relying on the layout's first state.
void ItemWidget::tryUpdateItem() {
    if (itemInfo_ == nullptr) return;
    std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemInfo_->itemId);
    std::shared_ptr<ItemConfig> rule = ItemConfig::getItemConfig(itemInfo_->itemId);
    if (desc == nullptr || rule == nullptr) return;
    if (rootWidget_ == nullptr) {
        addCacheWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
        if (rootWidget_ == nullptr) return;
        engine::Widget* panel = child("Panel_1");
        if (panel != nullptr) {
            // Taken once, before the end of this method stretches the panel. Reading it again on
            // later updates would add the extra height on top of itself.
            baseSize_ = panel->getContentSize();
            loadingSprite_ = RequestWait::createSpinner(true);
            loadingSprite_->setScale(0.5f);
            panel->addChild(loadingSprite_);
        }
    }
    const ItemInfo& info = *itemInfo_;
    if (loadingSprite_ != nullptr) loadingSprite_->setVisible(info.loadingAnimation);

    // The framed picture is chosen by whether the rule's first parameter finds an equipment
    // record, not by the rule's type, which decides about the extra line below. Each branch hides
    // the other's picture, as the previous item may have shown it.
    if (EquipmentConfig::getEquipmentConfig(rule->getPara1()) != nullptr) {
        showIf(child("Panel_eq"), true);
        showIf(child("Image_5"), false);
        setImage(child("Panel_eq"), "Image_icon", desc->getIcon());
        setImage(child("Panel_eq"), "Image_lv", ResourceController::getQualityBackground(rule->getPara2()));
    } else {
        showIf(child("Panel_eq"), false);
        showIf(child("Image_5"), true);
        setImage(rootWidget_, "Image_5", desc->getIcon());
    }
    setItemName(desc->getName());
    game::ui::setMultiLineText(rootWidget_, "Label_7", desc->getDescription().empty() ? " " : desc->getDescription(),
                               false, false);
    showIf(child("Label_7"), true);
    const int owned = ItemRowServices::get().ownedCount(info.itemId);
    // This shows the count label, so it has to run before the switch, where Buy with a usable item
    // and Locked hide the label again.
    setItemCount(owned);

    showIf(child("Panel_10"), info.mode == ButtonMode::Use);
    showIf(child("Panel_11"), info.mode == ButtonMode::Buy || info.mode == ButtonMode::BuyAndUse);
    // Both start hidden because only the Buy case below may turn one of them on.
    showIf(child("Panel_18"), false);
    showIf(child("Panel_19"), false);
    showIf(child("Image_lock"), info.mode == ButtonMode::Locked);

    // A negative price in the info means "use the rule's price", cut towards zero: 9.9 becomes 9.
    // Zero is a real price and is kept.
    const int price = info.price >= 0 ? info.price : static_cast<int>(std::trunc(rule->getPrice()));
    switch (info.mode) {
        case ButtonMode::Buy:
            if (desc->getUse() != 0) {
                showIf(child("Label_4"), false);
                // The use panel stands where the description runs: the name and the count tell the item here.
                showIf(child("Label_7"), false);
                // At least one owned gives "Panel_19", whose button onClick listens to. With none
                // owned "Panel_18" shows a dimmed button with the count 0, which onClick does not
                // test.
                if (owned >= 1) {
                    showIf(child("Panel_19"), true);
                    if (auto* count = dynamic_cast<engine::Text*>(child("Panel_19", "Label_23")))
                        count->setString(ui_get_string_with_arg_1("140302", std::to_string(owned)));
                    game::ui::setText(child("Panel_19"), "Label_24", "B100020");
                } else {
                    showIf(child("Panel_18"), true);
                    if (auto* button = dynamic_cast<engine::Button*>(child("Panel_18", "Button_17"))) {
                        button->setVisible(true);
                        button->setTitleText(ui_get_string_with_arg_1("140302", toThousandSeparatorString(owned)));
                        button->setBright(false);
                    }
                }
            }
            game::ui::setText(child("Panel_11"), "Label_17", "B100189");
            setItemPrice(price);
            break;
        case ButtonMode::Use:
            if (auto* button = dynamic_cast<engine::Button*>(child("Panel_10", "Button_9"))) {
                button->setVisible(true);
                button->setTitleText(game::ui::getText("B100020"));
            }
            break;
        case ButtonMode::BuyAndUse:
            game::ui::setText(child("Panel_11"), "Label_17", "B100181");
            setItemPrice(price);
            break;
        case ButtonMode::Locked:
            showIf(child("Label_4"), false);
            break;
        case ButtonMode::None:
            break;
    }
    // Called in every mode, because each of the two first hides the lines left from the previous
    // item.
    updateRewardItem(rule);
    updateEquipmentItem(rule);
    showIf(child("Panel_29"), favoriteEnabled_);
    doUpdateFavorite();
    // Computed from the stored base size, so repeated updates give the same result. With a base
    // height of 100 and the 23 extra points of an owned, usable item, both the panel and its
    // background become 123 high.
    const engine::Size size(baseSize_.width, baseSize_.height + getItemHeight(info) - getLordNew05Height());
    if (engine::Widget* panel = child("Panel_1")) panel->setContentSize(size);
    if (engine::Widget* background = child("Image_2")) background->setContentSize(size);
}

// The layout has two name labels, one for rows with favourites and one for rows without. The other
// is hidden so that the name is not drawn twice after the setting changes.
void ItemWidget::setItemName(const std::string& name) {
    const char* shown = favoriteEnabled_ ? "Label_6" : "Label_32";
    const char* hidden = favoriteEnabled_ ? "Label_32" : "Label_6";
    showIf(child(hidden), false);
    showName(rootWidget_, shown, name);
}

void ItemWidget::setItemPrice(int price) {
    game::ui::setText(child("Panel_11"), "Label_18", num_to_english_text(price));
}

void ItemWidget::setItemCount(int count) {
    auto* label = dynamic_cast<engine::Text*>(child("Label_4"));
    if (label == nullptr) return;
    label->setVisible(true);
    label->setString(ui_get_string_with_arg_1("140302", std::to_string(count)));
}

// A dimmed button takes no tap, because the hit test in onClick requires a bright one. The button
// of "Panel_18" is left out on purpose of its meaning: it stays dim whatever is passed here.
void ItemWidget::setButtonEnalbed(bool enabled) {
    if (rootWidget_ == nullptr) return;
    for (auto [panel, name] : {std::pair{"Panel_10", "Button_9"}, std::pair{"Panel_11", "Button_9"},
                               std::pair{"Panel_19", "Button_17"}}) {
        if (engine::Widget* button = child(panel, name)) button->setBright(enabled);
    }
}

// Writes the flag into the shared info, so every holder of that object sees it. The spinner itself
// appears or disappears at the next updateItem.
void ItemWidget::setHasLoadingAnimation(bool loading) {
    if (itemInfo_ != nullptr) itemInfo_->loadingAnimation = loading;
}

bool ItemWidget::hasLoadingAnimation() const { return itemInfo_ != nullptr && itemInfo_->loadingAnimation; }

void ItemWidget::onFavoriteUpdated(const engine::Notice&) { doUpdateFavorite(); }

// "Image_32" is shown for every item and "Image_31" in addition for a favourite. Without
// favourites nothing is touched; tryUpdateItem hides their whole panel.
void ItemWidget::doUpdateFavorite() {
    if (!favoriteEnabled_ || itemInfo_ == nullptr || rootWidget_ == nullptr) return;
    showIf(child("Image_31"), ItemRowServices::get().isGiftFavorite(itemInfo_->itemId));
    showIf(child("Image_32"), true);
}

// The line becomes a child of this widget and not of "Panel_1", so its position counts from the
// row's own origin. Null when the layout cannot be loaded.
engine::Widget* ItemWidget::addLine() {
    engine::Widget* line = nullptr;
    addCacheWidget(this, line, kLineLayout, engine::Vec2(0, 0));
    return line;
}

// Lines are kept and reused across items. An index past the end adds a single line whatever its
// size, so callers ask in rising order from 0: with two lines present, index 5 would give the
// third.
engine::Widget* ItemWidget::getRewardItem(int index) {
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) < rewardRows_.size()) return rewardRows_[index];
    engine::Widget* line = addLine();
    if (line != nullptr) rewardRows_.push_back(line);
    return line;
}

void ItemWidget::updateRewardItem(const std::shared_ptr<ItemConfig>& rule) {
    // Hiding all of them first matters when the new chest has fewer lines than the last one, or
    // when the item is no chest at all.
    for (engine::Widget* row : rewardRows_) row->setVisible(false);
    if (itemInfo_ == nullptr || itemInfo_->mode == ButtonMode::Locked) return;
    if (rule == nullptr || !rule->isChest()) return;
    ItemRowServices& services = ItemRowServices::get();
    // The lines are collected before any is placed, because positions are counted from the bottom
    // and need the final number.
    std::vector<RewardItemDesc> lines;
    for (const auto& [id, count] : services.chestLines(itemInfo_->itemId)) {
        auto [ok, line] = get_reward_item_desc(id, count);
        if (ok) lines.push_back(line);
    }
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; ++i) {
        engine::Widget* row = getRewardItem(i);
        if (row == nullptr) continue;
        const RewardItemDesc& line = lines[i];
        row->setVisible(true);
        // The first line is the top one, 45 points apart, with 5 points left below the last. For n
        // = 3 the positions are 95, 50 and 5.
        row->setPosition(engine::Vec2(0, static_cast<float>((n - i) * 45 - 45 + 5)));
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        const int color = services.itemColor(line.id);
        engine::Widget* icon = ui_get_child_widget(row, "Image_24");
        engine::Widget* frame = ui_get_child_widget(row, "Panel_eq");
        if (color < 0) {
            showIf(icon, true);
            showIf(frame, false);
            setImage(row, "Image_24", line.icon);
        } else {
            showIf(frame, true);
            showIf(icon, false);
            setImage(frame, "Image_eq", line.icon);
            setImage(frame, "Image_lv", ResourceController::getQualityBackground(color));
        }
        showName(row, "Label_25", line.name);
        game::ui::setRawText(row, "Label_26", "x" + std::to_string(line.count));
    }
}

// Has no test of the mode, in step with getItemHeight, which reserves the line for equipment in
// every mode. The line is created on first need and kept hidden for other items.
void ItemWidget::updateEquipmentItem(const std::shared_ptr<ItemConfig>& rule) {
    showIf(equipmentRow_, false);
    if (rule == nullptr || rule->getType() != kEquipmentType) return;
    std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(rule->getId());
    if (desc == nullptr) return;
    if (equipmentRow_ == nullptr) equipmentRow_ = addLine();
    if (equipmentRow_ == nullptr) return;
    equipmentRow_->setVisible(true);
    equipmentRow_->setPosition(engine::Vec2(0, 5));
    equipmentRow_->setAnchorPoint(engine::Vec2(0, 0));
    equipmentRow_->setLocalZOrder(500);
    engine::Widget* frame = ui_get_child_widget(equipmentRow_, "Panel_eq");
    showIf(frame, true);
    showIf(ui_get_child_widget(equipmentRow_, "Image_24"), false);
    setImage(frame, "Image_eq", desc->getIcon());
    setImage(frame, "Image_lv", ResourceController::getQualityBackground(rule->getPara2()));
    showName(equipmentRow_, "Label_25", desc->getName());
    game::ui::setText(equipmentRow_, "Label_26", "x1");
}

// Expects a found button and info that is not null, both established by onClick. The tap counts as
// handled even when no callback is set.
bool ItemWidget::tapped(engine::Widget* button, const Callback& callback) {
    if (loadingSprite_ != nullptr) {
        engine::Widget* panel = child("Panel_1");
        engine::Vec2 at(0, 0);
        if (panel != nullptr && button->getParent() != nullptr)
            at = panel->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
        loadingSprite_->setPosition(at);
    }
    if (callback) callback(this, itemInfo_->itemId);
    return true;
}

// True means the touch was used. Modes None and Locked have no button and go straight to the
// favourite test, which runs only for rows with favourites enabled.
bool ItemWidget::onClick(engine::Touch* touch) {
    if (itemInfo_ == nullptr || rootWidget_ == nullptr) return false;
    const ButtonMode mode = itemInfo_->mode;
    if (mode == ButtonMode::Buy) {
        engine::Widget* buy = child("Panel_11", "Button_9");
        if (isButtonTapped(child("Panel_11"), buy, touch)) return tapped(buy, onBuyClicked);
        engine::Widget* use = child("Panel_19", "Button_17");
        if (isButtonTapped(child("Panel_19"), use, touch)) return tapped(use, onUseClicked);
    } else if (mode == ButtonMode::Use) {
        engine::Widget* use = child("Panel_10", "Button_9");
        if (isButtonTapped(child("Panel_10"), use, touch)) return tapped(use, onUseClicked);
    } else if (mode == ButtonMode::BuyAndUse) {
        engine::Widget* both = child("Panel_11", "Button_9");
        if (isButtonTapped(child("Panel_11"), both, touch)) return tapped(both, onBuyAndUseClicked);
    }
    if (!favoriteEnabled_) return false;
    const int itemId = itemInfo_->itemId;
    const bool favorite = ItemRowServices::get().isGiftFavorite(itemId);
    const char* mark = favorite ? "Image_31" : "Image_32";
    for (const char* name : {mark, "Image_3", "Image_5", "Panel_eq"}) {
        if (!ui_is_clicked(ui_get_child_widget(rootWidget_, name), touch)) continue;
        // Asks for the opposite of the current state. Returning at the first hit matters because
        // the mark and the pictures may overlap: a second hit would send the request twice for one
        // tap.
        ItemRowServices::get().markGiftFavorite(itemId, !favorite);
        return true;
    }
    return false;
}

// Runs every frame once updateItem has scheduled it; a hidden spinner is not turned.
void ItemWidget::update(float) {
    if (loadingSprite_ != nullptr && loadingSprite_->isVisible()) RequestWait::turnSpinner(loadingSprite_);
}
