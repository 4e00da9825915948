/*
 * Runs the command panel of one item, which buys, stars or stocks it depending on the shop mode.
 * updateCommand stores the item and mode, writes the description and lets one of three updaters
 * show the parts of that mode. In the purchase and stock modes the chosen count passes through
 * updateSelectedItemCount, which clamps it and brings the text field, slider and price into line.
 * onClick reads the stored mode, item and count, and hands the request on, so those must be
 * current before a tap arrives.
 */
#include "View/NewAlliance/Shop/NewAllianceShopCommandWidget.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceInventory.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/FavoriteAllianceItem.h"
#include "Data/GameUser.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

constexpr const char* kSource = "Classes/View/NewAlliance/Shop/NewAllianceShopCommandWidget";

// Pieces the points pay for at the item's alliance price; 0 for an item that
// has no price.
int get_affordable_item_count(int itemId, int points) {
    // Rounded down to whole pieces: 1000 points at a price of 300 give 3. The price check also
    // keeps the division from dividing by zero.
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (!config || config->getPriceAlliance() <= 0) return 0;
    return static_cast<int>(std::trunc(static_cast<double>(points) / config->getPriceAlliance()));
}

// The panel and its buttons take their taps through the rack's onClick: a
// touchable widget would swallow them before the rack sees them, so only the
// slider, which the player drags, takes touches of its own.
void set_widget_enabled(engine::Widget* widget, bool enabled, bool ownTouches) {
    if (widget == nullptr) return;
    widget->setEnabled(enabled);
    widget->setTouchEnabled(ownTouches && enabled);
    widget->setBright(enabled);
}

std::string language(const std::string& text) { return LanguageConfig::getInstance()->getString(text); }

}  // namespace

NewAllianceShopCommandWidget* NewAllianceShopCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopCommandWidget());
}

NewAllianceShopCommandWidget::~NewAllianceShopCommandWidget() = default;

bool NewAllianceShopCommandWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &pool, rootWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    // Without the layout init still succeeds; the slider's listener and the content size are then
    // left unset.
    if (rootWidget == nullptr) return true;
    rootWidget->setEnabled(true);
    countTextField = ui_get_child_textfield(rootWidget, "TextField_16");
    countSlider = ui_get_child_slider(rootWidget, "Slider_15");
    if (countTextField == nullptr || countSlider == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
    if (countSlider != nullptr) {
        // The event type is ignored: whatever the slider reports, the count is worked out again
        // from its current percent.
        countSlider->addEventListener([this](engine::Slider* sender, engine::Slider::EventType) {
            onSliderPercentChanged(sender);
        });
    }
    setContentSize(rootWidget->getContentSize());
    return true;
}

// Finds a part of the layout by name, or logs and returns null. The caller passes its own function
// name, so the log tells which updater missed the part.
engine::Widget* NewAllianceShopCommandWidget::child(const char* name, const char* function) const {
    engine::Widget* found = ui_get_child_widget(rootWidget, name);
    if (found == nullptr) engine::Log::assertion(kSource, function, __LINE__);
    return found;
}

void NewAllianceShopCommandWidget::showChild(const char* name, bool visible, const char* function) {
    if (engine::Widget* found = child(name, function)) found->setVisible(visible);
}

void NewAllianceShopCommandWidget::setPanelHeight(float height, const char* function) {
    if (engine::Widget* panel = child("Panel_1", function)) {
        panel->setContentSize(engine::Size(panel->getContentSize().width, height));
    }
}

// The text goes through the language lookup here, so callers pass either a key or text that is
// already put together.
void NewAllianceShopCommandWidget::showText(const char* name, const std::string& text, const char* function) {
    if (child(name, function) == nullptr) return;
    game::ui::setRawText(rootWidget, name, language(text));
}

int NewAllianceShopCommandWidget::getInventoryItemCount() const {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (!config) return 0;
    // A count of 0 in the config stands for no limit, the same rule the list's getItemInfo
    // follows. An unknown item or a missing inventory record gives 0, so nothing can be bought.
    if (config->getNumAlliance() == 0) return kUnlimited;
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceInventory> stock = data != nullptr ? data->getInventoryByItemId(itemId) : nullptr;
    return stock ? stock->getItemNums() : 0;
}

int NewAllianceShopCommandWidget::getAffordableItemCount() const {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const int contribution = data != nullptr && data->getMemberInfo() ? data->getMemberInfo()->getContribution() : 0;
    // The member's own contribution and the alliance's stock both limit a purchase: points for 8
    // pieces with 5 in stock give 5. kUnlimited goes through the same min, so it has to stay
    // larger than any count the points can pay for.
    return std::min(get_affordable_item_count(itemId, contribution), getInventoryItemCount());
}

int NewAllianceShopCommandWidget::getAffordableStockItemCount() const {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceData> alliance = data != nullptr ? data->getAllianceData() : nullptr;
    // Stocking is paid from the alliance's loyalty points at the same item price. The present
    // stock sets no limit, since this adds to it.
    return get_affordable_item_count(itemId, alliance ? alliance->getLoyaltyPoints() : 0);
}

std::pair<int, int> NewAllianceShopCommandWidget::getItemCountRange() const {
    int n = 0;
    if (shopMode == ALLIANCE_SHOP_MODE_PURCHASE) n = getAffordableItemCount();
    else if (shopMode == ALLIANCE_SHOP_MODE_STOCK) n = getAffordableStockItemCount();
    // The lower end is 1 as soon as one piece can be paid for: 4 gives (1, 4) and 0 gives (0, 0).
    // The favorite mode has no count and also gets (0, 0).
    const std::pair<int, int> range(n > 0 ? 1 : 0, n);
    if (range.first > range.second) engine::Log::assertion(kSource, __func__, __LINE__);
    return range;
}

bool NewAllianceShopCommandWidget::hasStaredItem() const {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<FavoriteAllianceItem> favorite = data != nullptr ? data->getFavoriteItem(itemId) : nullptr;
    if (!favorite) return false;
    const std::string me = GameUser::getInstance()->getUserName();
    const std::vector<std::string>& names = favorite->getSubscribeMembers();
    // Members are matched by user name, so the answer depends on the name in GameUser being
    // spelled as in the subscriber list.
    return std::find(names.begin(), names.end(), me) != names.end();
}

void NewAllianceShopCommandWidget::updateCommand(int item, AllianceShopMode mode) {
    // Both are stored before the redraw, because the updaters, the count range and onClick read
    // them from the members and not from arguments.
    shopMode = mode;
    itemId = item;
    updateCommand();
}

// Also redraws the current item after its data changed. In the purchase and stock modes this sets
// the chosen count back to 1, or to 0 when nothing can be paid for.
void NewAllianceShopCommandWidget::updateCommand() {
    updateItemDescription();
    if (shopMode == ALLIANCE_SHOP_MODE_PURCHASE) updateBuyCommand();
    else if (shopMode == ALLIANCE_SHOP_MODE_FAVORITE) updateStarCommand();
    else if (shopMode == ALLIANCE_SHOP_MODE_STOCK) updateStockCommand();
}

void NewAllianceShopCommandWidget::updateItemDescription() {
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    if (!desc || rootWidget == nullptr) return;
    game::ui::setImage(rootWidget, "Image_25", desc->getIcon());
    LanguageDownloaderNode::setText(rootWidget, "Label_6", desc->getName(), "", false);
    LanguageDownloaderNode::setText(rootWidget, "Label_8", desc->getDescription(), "", true);
}

void NewAllianceShopCommandWidget::initCommandWidget() {
    // The parts that differ between modes are hidden first, and each updater then shows its own. A
    // part added for one mode belongs in this list too, or it stays on screen after a switch to
    // another mode.
    for (const char* name : {"Panel_10", "Panel_button1", "Panel_001", "Panel_002", "Panel_button2", "Panel_text1",
                             "Label_7", "Label_9", "Label_10", "Panel_35"}) {
        showChild(name, false, __func__);
    }
}

void NewAllianceShopCommandWidget::updateBuyCommand() {
    const int stock = getInventoryItemCount();
    const int affordable = getAffordableItemCount();
    initCommandWidget();
    const bool limited = stock != kUnlimited;
    for (const char* name : {"Panel_button1", "Panel_001", "Panel_10"}) showChild(name, true, __func__);
    showChild("Panel_text1", limited, __func__);
    showText("Label_17", "B100189", __func__);
    engine::Widget* price = ui_get_child_widget(rootWidget, "Panel_001");
    if (price == nullptr) return;
    game::ui::setImage(price, "Image_19", "loyalty_icon");
    if (ui_get_child_widget(rootWidget, "Panel_1") == nullptr) return;
    // The panel is 20 lower for an unlimited item, whose stock text panel is hidden.
    setPanelHeight(limited ? 200 : 180, __func__);
    if (limited) showText("Label_7", ui_get_string_with_arg_1("135136", toThousandSeparatorString(stock)), __func__);
    // With nothing affordable the button is dimmed and the count controls are locked; the count
    // then clamps to 0, which is what keeps onClick from sending a request.
    updateCommandStatus(affordable > 0);
    updateSelectedItemCount(1);
}

void NewAllianceShopCommandWidget::updateStarCommand() {
    const int stock = getInventoryItemCount();
    initCommandWidget();
    for (const char* name : {"Panel_button1", "Panel_002", "Panel_text1", "Panel_35"}) showChild(name, true, __func__);
    const bool starred = hasStaredItem();
    // The two images share one state: exactly one of them is shown, depending on whether the
    // player has starred the item.
    showChild("Image_23", !starred, __func__);
    showChild("Image_24", starred, __func__);
    setPanelHeight(320, __func__);
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<FavoriteAllianceItem> favorite = data != nullptr ? data->getFavoriteItem(itemId) : nullptr;
    const int members = favorite ? static_cast<int>(favorite->getSubscribeMembers().size()) : 0;
    showText("Label_7", ui_get_string_with_arg_1("135136", toThousandSeparatorString(stock)), __func__);
    showText("Label_9", ui_get_string_with_arg_1("135143", toThousandSeparatorString(members)), __func__);
    showText("Label_10", "135144", __func__);
    // The member list is made on the first star command and kept in Panel_35; later items only
    // refill it, so it is not added twice.
    if (staredMembersWidget == nullptr) {
        staredMembersWidget = NewAllianceShopStaredMembersWidget::create();
        if (engine::Widget* list = child("Panel_35", __func__); list != nullptr && staredMembersWidget != nullptr) {
            list->addChild(staredMembersWidget);
        }
    }
    if (staredMembersWidget != nullptr) {
        staredMembersWidget->updateStaredMembers(itemId, NewAllianceShopStaredMembersWidget::CONTAINER_COMMAND_WIDGET);
    }
}

void NewAllianceShopCommandWidget::updateStockCommand() {
    const int stock = getInventoryItemCount();
    const int affordable = getAffordableStockItemCount();
    initCommandWidget();
    for (const char* name : {"Panel_button1", "Panel_001", "Panel_button2", "Panel_text1", "Panel_10"}) {
        showChild(name, true, __func__);
    }
    engine::Widget* price = ui_get_child_widget(rootWidget, "Panel_001");
    if (price == nullptr) return;
    // The icon is set again on every update because the purchase mode puts loyalty_icon into the
    // same image.
    game::ui::setImage(price, "Image_19", "glory_icon");
    showText("Label_17", "B100189", __func__);
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<FavoriteAllianceItem> favorite = data != nullptr ? data->getFavoriteItem(itemId) : nullptr;
    const int members = favorite ? static_cast<int>(favorite->getSubscribeMembers().size()) : 0;
    showText("Label_35", toThousandSeparatorString(members), __func__);
    if (ui_get_child_widget(rootWidget, "Panel_1") == nullptr) return;
    setPanelHeight(250, __func__);
    // Label_10 carries the stock here, while the star mode uses it for a fixed text and puts the
    // stock into Label_7.
    showText("Label_10", ui_get_string_with_arg_1("135136", toThousandSeparatorString(stock)), __func__);
    updateCommandStatus(affordable > 0);
    updateSelectedItemCount(1);
}

void NewAllianceShopCommandWidget::updateCommandStatus(bool enabled) {
    game::ui::setBright(rootWidget, "Button_5", enabled);
    // The text field and the slider change the same count, so they are locked and released
    // together.
    for (engine::Widget* control : {static_cast<engine::Widget*>(countTextField), static_cast<engine::Widget*>(countSlider)}) {
        if (control == nullptr) continue;
        control->setEnabled(enabled);
        control->setTouchEnabled(enabled);
    }
}

// The one place where the chosen count changes. The wish is clamped to the current range, so
// callers may pass 1 without checking: it becomes 0 when the range is (0, 0).
void NewAllianceShopCommandWidget::updateSelectedItemCount(int count) {
    const auto [lo, hi] = getItemCountRange();
    itemCount = static_cast<int>(std::min(std::max(static_cast<float>(count), static_cast<float>(lo)),
                                          static_cast<float>(hi)));
    if (countTextField != nullptr) {
        const std::string shown = language(toThousandSeparatorString(itemCount));
        if (countTextField->getString() != shown) countTextField->setString(shown);
    }
    // With a range of 1 to 5, a count of 2 gives 1 / 4, so 25 percent. A range of a single value
    // would divide by zero and is put at 0.
    const int percent =
        lo == hi ? 0
                 : static_cast<int>(static_cast<float>(itemCount - lo) / static_cast<float>(hi - lo) * 100.0f);
    if (countSlider != nullptr) countSlider->setPercent(percent);
    updateConsume();
}

void NewAllianceShopCommandWidget::onSliderPercentChanged(engine::Slider* sender) {
    engine::Slider* slider = sender != nullptr ? sender : countSlider;
    if (slider == nullptr) return;
    const auto [lo, hi] = getItemCountRange();
    // The inverse of the percent above, rounded down: at 60 percent of a range of 1 to 5, 2.4
    // becomes 2 and the count is 3. updateSelectedItemCount then moves the slider to 50, the exact
    // place of that count.
    const int count = lo + static_cast<int>(static_cast<float>(slider->getPercent()) / 100.0f *
                                            static_cast<float>(hi - lo));
    updateSelectedItemCount(count);
}

void NewAllianceShopCommandWidget::updateConsume() {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (!config) return;
    // A count of 0 shows the price of one piece instead of 0, so the player still sees what the
    // item costs. Otherwise the total is cut after multiplying: 3 pieces at 2.5 show 7.
    const int price = itemCount <= 0 ? static_cast<int>(config->getPriceAlliance())
                                     : static_cast<int>(std::trunc(itemCount * config->getPriceAlliance()));
    showText("Label_20", toThousandSeparatorString(price), __func__);
}

void NewAllianceShopCommandWidget::setCommandEnabled(bool enabled) {
    // Only the slider gets touches of its own back; the panel and the buttons stay untouchable
    // even when enabled, as their taps arrive through onClick.
    set_widget_enabled(this, enabled, false);
    set_widget_enabled(rootWidget, enabled, false);
    set_widget_enabled(countSlider, enabled, true);
    set_widget_enabled(ui_get_child_widget(rootWidget, "Button_5"), enabled, false);
    set_widget_enabled(ui_get_child_widget(rootWidget, "Button_6"), enabled, false);
}

// Returns true when the tap belongs to the panel, even if nothing is sent because the count is 0
// or no item is set. The buttons are tested before the panel's own area, which would otherwise
// claim their taps.
bool NewAllianceShopCommandWidget::onClick(engine::Touch* touch) {
    engine::Widget* command = ui_get_child_widget(rootWidget, "Button_5");
    const bool hasItem = itemId != kNoItem;
    if (shopMode == ALLIANCE_SHOP_MODE_PURCHASE && ui_button_is_clicked(command, touch)) {
        if (itemCount > 0 && hasItem) onBuyItemsClicked(command, itemId, itemCount);
        return true;
    }
    if (shopMode == ALLIANCE_SHOP_MODE_FAVORITE && ui_button_is_clicked(command, touch)) {
        // The last argument is the state before the tap: true means the player has already starred
        // the item.
        if (hasItem) onStarItemClicked(command, itemId, hasStaredItem());
        return true;
    }
    if (shopMode == ALLIANCE_SHOP_MODE_STOCK) {
        if (ui_button_is_clicked(command, touch)) {
            if (itemCount > 0 && hasItem) onStockItemsClicked(command, itemId, itemCount);
            return true;
        }
        // The second button works in the stock mode only. It passes on just the item, since it
        // needs neither a count nor a waiting button.
        if (ui_button_is_clicked(ui_get_child_widget(rootWidget, "Button_6"), touch)) {
            if (hasItem) onStarClicked(itemId);
            return true;
        }
    }
    // A tap on the bare panel counts as taken, so the caller can keep it from reaching the rows
    // behind.
    return ui_is_clicked(ui_get_child_widget(rootWidget, "Panel_1"), touch);
}
