/*
 * Runs the alliance shop rack in its three modes. updateRack() stores the mode and starts loading
 * the sprite sheet; when that ends, the widgets are built and the list for the mode is requested.
 * Answers come back as notices: the list notices rebuild the table from item configuration and
 * alliance data, while the purchase and stock notices close the command panel and post a toast.
 * Four RequestWait members record what is still unanswered, and onClick() swallows touches while
 * one of them waits. init() must run before updateRack(), because it wires the notices and the
 * waits.
 */
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"

#include <algorithm>
#include <map>
#include <new>
#include <vector>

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
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/MTNotificationQueue.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackTabelViewLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopCommandWidget.h"
#include "View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kSource = "Classes/View/NewAlliance/Shop/NewAllianceRackLayer";

// Bag order; an item without a description goes after every other.
bool bagOrderLess(int a, int b) {
    const std::shared_ptr<ItemDesc> left = ItemDesc::getItemDesc(a);
    const std::shared_ptr<ItemDesc> right = ItemDesc::getItemDesc(b);
    // The left side is tested first so that two items without a description compare as equal. With
    // the tests swapped, each would be less than the other, which breaks the strict ordering that
    // std::stable_sort requires.
    if (!left) return false;
    if (!right) return true;
    return left->getOrderBag() < right->getOrderBag();
}

// Ties keep their incoming order: ids 3, 7, 9 with bag orders 20, 10, 20 come out as 7, 3, 9.
void sortByBagOrder(std::vector<int>& ids) { std::stable_sort(ids.begin(), ids.end(), bagOrderLess); }

AllianceManager* manager() { return AllianceManager::getInstance(); }

}  // namespace

NewAllianceRackLayer* NewAllianceRackLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceRackLayer());
}

NewAllianceRackLayer::~NewAllianceRackLayer() {
    // The observers and the loader's callback all capture a plain this, so both are let go before
    // the members they use are destroyed.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    atlasLoader.reset();
}

bool NewAllianceRackLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onInventoriesUpdated(object); },
        notice::kUiAllianceShopInventoryUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onFavoriteItemsUpdated(object); },
        notice::kUiFavoriteAllianceItemListUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onSubscribeItemSuccess(object); },
        notice::kUiSubscribeAllianceItemOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUnsubscribeItemSuccess(object); },
        notice::kUiUnsubscribeAllianceItemOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMemberInfoUpdated(object); },
        notice::kUiAllianceMemberInfoUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceDataUpdated(object); }, notice::kUiAllianceInfoUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onPurchaseSuccess(object); }, notice::kUiPurchaseAllianceItemOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onStockSuccess(object); }, notice::kUiAddAllianceShopInventoryOk);
    // The first list stays empty for all four waits because success is reported by the notice
    // handlers, which call answered() themselves. Only the error notices are handed over here.
    inventoryWait.endOn({}, {notice::kUiGetAllianceShopInventoryError});
    favoriteWait.endOn({}, {notice::kUiGetFavoriteAllianceItemListError});
    purchaseWait.endOn({}, {notice::kUiPurchaseAllianceItemError});
    stockWait.endOn({}, {notice::kUiAddAllianceShopInventoryError});
    // Counterpart of startListWait(), which shows the mask. The kind of end is ignored, so the
    // mask goes after an answer as well as after a failure.
    for (RequestWait* wait : {&inventoryWait, &favoriteWait}) {
        wait->setOnEnd([this](RequestWait::End) {
            if (maskLayer != nullptr) maskLayer->setVisible(false);
        });
    }
    for (RequestWait* wait : {&purchaseWait, &stockWait}) {
        wait->setOnEnd([this](RequestWait::End end) {
            // After a refusal or a lost answer the panel stays open and works again.
            if (end == RequestWait::End::Answered) return;
            if (commandWidget != nullptr && commandWidget->isVisible()) {
                commandWidget->setCommandEnabled(true);
                commandWidget->updateCommand();
            }
        });
    }
    addUIMenu("");
    addWidget(this, screenFrameWidget, kFrameLayout, engine::Vec2(0, 0));
    if (screenFrameWidget != nullptr) {
        screenFrameWidget->setAnchorPoint(engine::Vec2(0, 0));
        screenFrameWidget->setPosition(engine::Vec2(0, 0));
        screenFrameWidget->setContentSize(visibleSize);
        screenFrameWidget->setLocalZOrder(1);
        screenFrameWidget->setVisible(true);
        // The frame spans the whole visible area, so it must not take touches that are meant for
        // the widgets inside it.
        screenFrameWidget->setEnabled(false);
        screenFrameWidget->setTouchEnabled(false);
    }
    // One mask serves two users: the list waits and the members window both show and hide it. A
    // change to either has to keep the other in mind.
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

void NewAllianceRackLayer::updateRack(AllianceShopMode mode) {
    // Stored before the loader is made, so the callback finds the new mode however early it runs.
    // Once a loader exists, a further call changes only the mode; it starts no second load and
    // sends no request.
    shopMode = mode;
    if (atlasLoader) return;
    atlasLoader = std::make_shared<AsyncImageLoader>("plist/league-0.pvr.ccz", "plist/league-0.plist",
                                                     [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

// The widgets are built first because the icon and texts below are set on headerWidget. Purchase
// mode asks for the shop's stock; the favorite and stock modes share one header and both ask for
// the favorite list. Any other mode value gets the widgets but no request.
void NewAllianceRackLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    initWidgets();
    if (shopMode == ALLIANCE_SHOP_MODE_PURCHASE) {
        setUIMenu("135130");
        game::ui::setImage(headerWidget, "Image_3", "loyalty_icon");
        if (ui_get_child_text(headerWidget, "Label_4") == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
        else game::ui::setText(headerWidget, "Label_4", "135129");
        updateInventories();
    } else if (shopMode == ALLIANCE_SHOP_MODE_FAVORITE || shopMode == ALLIANCE_SHOP_MODE_STOCK) {
        setUIMenu("135131");
        game::ui::setImage(headerWidget, "Image_3", "glory_icon");
        if (ui_get_child_text(headerWidget, "Label_4") == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
        else game::ui::setText(headerWidget, "Label_4", "135137");
        updateFavoriteItems();
    }
}

void NewAllianceRackLayer::initWidgets() {
    // Without this guard a second call would add another header, panel and command widget on top
    // of the first set.
    if (isWidgetsInited) return;
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    // Both the header's Y and the height left below it. For example, with a visible height of 960,
    // a menu of 60 and a header of 100, top is 800; the panel image then becomes 800 high and is
    // placed at Y 400.
    const float top = h - getUIResourceMenuHeight() - kHeaderHeight;
    addPoolWidget(this, &pool, headerWidget, kHeaderLayout, engine::Vec2(0, top));
    if (headerWidget != nullptr) {
        // A label missing from the layout is logged and skipped, and building goes on. These texts
        // are only starting values: loadingResourceFinished() sets Label_4 for the mode and
        // updateTopInfo() replaces the 0.
        if (ui_get_child_text(headerWidget, "Label_4") == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
        else game::ui::setText(headerWidget, "Label_4", "135129");
        if (ui_get_child_text(headerWidget, "Label_5") == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
        else game::ui::setText(headerWidget, "Label_5", "0");
        infoButton = ui_get_child_widget(headerWidget, "Button_8");
    }
    addPoolWidget(this, &pool, panelWidget, kPanelLayout, engine::Vec2(0, 0));
    if (panelWidget != nullptr) {
        if (engine::Widget* image = ui_get_child_widget(panelWidget, "Image_2")) {
            image->setContentSize(engine::Size(w, top));
            image->setPosition(engine::Vec2(w / 2, top / 2));
        }
        panelWidget->setLocalZOrder(399);
    }
    commandWidget = NewAllianceShopCommandWidget::create();
    if (commandWidget != nullptr) {
        // The local orders form a stack: panel 399, command widget 500, members window 9999. The
        // members window is opened from the command widget and so has to lie above it.
        commandWidget->setLocalZOrder(500);
        commandWidget->setVisible(false);
        // The command widget only reports what was tapped. The requests leave from this layer,
        // since it owns the waits that block further touches and re-enable the panel.
        commandWidget->onBuyItemsClicked = [this](engine::Widget* button, int id, int count) {
            onBuyItemsClicked(button, id, count);
        };
        commandWidget->onStockItemsClicked = [this](engine::Widget* button, int id, int count) {
            onStockItemsClicked(button, id, count);
        };
        commandWidget->onStarItemClicked = [this](engine::Widget* button, int id, bool starred) {
            onStarItemClicked(button, id, starred);
        };
        commandWidget->onStarClicked = [this](int id) { onStarClicked(id); };
        commandWidget->setPositionY(kCommandY);
        addChild(commandWidget, 500);
    }
    isWidgetsInited = true;
}

// Shows the player's own contribution in purchase mode and the alliance's loyalty points in the
// other two. Missing member or alliance data counts as 0, while an unknown mode leaves the label
// as it was. Member and alliance notices can call this before the sheet has loaded, hence the
// check for the header.
void NewAllianceRackLayer::updateTopInfo() {
    if (headerWidget == nullptr) return;
    AllianceDataManager* data = AllianceDataManager::getInstance();
    if (data == nullptr) return;
    int value = 0;
    if (shopMode == ALLIANCE_SHOP_MODE_PURCHASE) {
        value = data->getMemberInfo() ? data->getMemberInfo()->getContribution() : 0;
    } else if (shopMode == ALLIANCE_SHOP_MODE_FAVORITE || shopMode == ALLIANCE_SHOP_MODE_STOCK) {
        const std::shared_ptr<AllianceData> alliance = data->getAllianceData();
        value = alliance ? alliance->getLoyaltyPoints() : 0;
    } else {
        return;
    }
    if (ui_get_child_text(headerWidget, "Label_5") == nullptr) {
        engine::Log::assertion(kSource, __func__, __LINE__);
        return;
    }
    game::ui::setText(headerWidget, "Label_5", toThousandSeparatorString(value));
}

void NewAllianceRackLayer::itemOnClick(int itemId) { showShopCommand(itemId); }

void NewAllianceRackLayer::showShopCommand(int itemId) {
    if (commandWidget == nullptr) return;
    commandWidget->setVisible(true);
    commandWidget->setCommandEnabled(true);
    commandWidget->updateCommand(itemId, shopMode);
    // The table leaves the touch chain while the panel is open, so no other row can be picked
    // behind it. hideShopCommand() is the one place that puts it back, so closing the panel by
    // another route would leave the list dead.
    if (tableView != nullptr) tableView->setTouchChainEnabled(false);
}

void NewAllianceRackLayer::hideShopCommand() {
    if (commandWidget != nullptr) {
        commandWidget->setVisible(false);
        commandWidget->setCommandEnabled(false);
    }
    if (tableView != nullptr) {
        // Clears the mark of the row whose panel is closing, before the table takes touches again.
        tableView->unselectItems();
        tableView->setTouchChainEnabled(true);
    }
}

void NewAllianceRackLayer::onStarClicked(int itemId) { showMembersWindow(itemId); }

void NewAllianceRackLayer::showMembersWindow(int itemId) {
    // Created at the first use and then kept hidden between uses; later calls only load the
    // members of another item into it.
    if (membersWindow == nullptr) {
        membersWindow = NewAllianceShopStaredMembersWindowWidget::create();
        if (membersWindow == nullptr) return;
        const engine::ViewPoint origin = engine::Director::getInstance().getVisibleOrigin();
        const engine::Vec2 centre(origin.x + visibleSize.width / 2, origin.y + visibleSize.height / 2);
        membersWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The centre is computed in screen coordinates, but a child's position counts in this
        // layer's space, so it is converted to stay in the middle when the layer is moved or
        // scaled.
        membersWindow->setPosition(convertToNodeSpaceAR(centre));
        // Cancels the layer's own scale: at a layer scale of 0.5 the window gets 2, and 2 times
        // 0.5 shows it at its normal size. A scale of 0 would divide by zero, so 1 is used
        // instead.
        membersWindow->setScale(getScale() != 0 ? 1 / getScale() : 1);
        membersWindow->setVisible(true);
        addChild(membersWindow, 9999);
    }
    membersWindow->updateStaredMembers(itemId);
    membersWindow->setVisible(true);
    if (maskLayer != nullptr) maskLayer->setVisible(true);
}

void NewAllianceRackLayer::hideMembersWindow() {
    if (membersWindow != nullptr) membersWindow->setVisible(false);
    if (maskLayer != nullptr) maskLayer->setVisible(false);
}

// Star requests are not counted, because onStarItemClicked() sends them without a wait; the rack
// stays usable while one is under way.
bool NewAllianceRackLayer::isSelfRequesting() {
    return inventoryWait.isWaiting() || favoriteWait.isWaiting() || purchaseWait.isWaiting() || stockWait.isWaiting();
}

// Tests go from the topmost layer down: a pending request, the members window, the command panel,
// then the info button. True means the touch is used up, so nothing under an open window reacts to
// it.
bool NewAllianceRackLayer::onClick(engine::Touch* touch) {
    if (isSelfRequesting()) return true;
    if (membersWindow != nullptr && membersWindow->isVisible()) {
        if (membersWindow->isCanBeClosed(touch)) hideMembersWindow();
        return true;
    }
    if (commandWidget != nullptr && commandWidget->isVisible()) {
        // A tap that the panel does not claim closes it and is still used up, so the same tap
        // cannot also press the info button behind it.
        if (!commandWidget->onClick(touch)) hideShopCommand();
        return true;
    }
    if (infoButton != nullptr && ui_button_is_clicked(infoButton, touch)) {
        if (shopMode == ALLIANCE_SHOP_MODE_PURCHASE) NewAlliancePopupLayer::showShopContribution();
        else if (shopMode == ALLIANCE_SHOP_MODE_FAVORITE || shopMode == ALLIANCE_SHOP_MODE_STOCK)
            NewAlliancePopupLayer::showShopLoyalty();
    }
    return false;
}

// ---- Lists, sections and shop requests.

void NewAllianceRackLayer::updateInventories() {
    // Keeps a single stock request under way. The header is filled from the data at hand before
    // the answer comes.
    if (inventoryWait.isWaiting()) return;
    updateTopInfo();
    startListWait(inventoryWait, [] {
        if (AllianceManager* requests = manager()) requests->doGetShopInventory();
    });
}

void NewAllianceRackLayer::updateFavoriteItems() {
    if (favoriteWait.isWaiting()) return;
    updateTopInfo();
    startListWait(favoriteWait, [] {
        if (AllianceManager* requests = manager()) requests->doGetFavoriteItemList();
    });
}

void NewAllianceRackLayer::startListWait(RequestWait& wait, const std::function<void()>& send) {
    // Shown before start() because a request that cannot go out may end the wait at once. The end
    // handler would then hide the mask first, and showing it afterwards would leave it up with
    // nothing to remove it.
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    wait.start(this, send);
}

void NewAllianceRackLayer::startCommandWait(RequestWait& wait, engine::Widget* button,
                                            const std::function<void()>& send) {
    // Disabled first: a request that could not go out enables it again at once.
    if (commandWidget != nullptr) commandWidget->setCommandEnabled(false);
    // The wait is attached to the button's parent, not to the layer. Both callers have already
    // checked that the button and its parent exist.
    wait.start(button->getParent(), send);
}

std::string NewAllianceRackLayer::get_shop_tab_title(int tab) {
    static const std::map<int, std::string> titles{
        {0, "200703"}, {1, "200704"}, {2, "200705"}, {3, "200706"}, {4, "200707"}};
    // Tab 2 gives "200705"; a tab outside 0 to 4, such as 5, gives an empty title instead of an
    // error.
    const auto found = titles.find(tab);
    return found != titles.end() ? found->second : std::string();
}

void NewAllianceRackLayer::updateItems() {
    // The table is made when the first list arrives and reused from then on; only its sections are
    // built anew each time.
    if (tableView == nullptr) {
        tableView = NewAllianceRackTabelViewLayer::create();
        if (tableView == nullptr) return;
        const float menu = getUIResourceMenuHeight();
        screen_parts::addList(this, tableView,
                              engine::Size(visibleSize.width, visibleSize.height - menu - kHeaderHeight - 75));
    }
    std::vector<NewAllianceRackTabelViewLayer::ItemSection> sections;
    if (shopMode == ALLIANCE_SHOP_MODE_PURCHASE) {
        NewAllianceRackTabelViewLayer::ItemSection always{"135134", {}};
        for (const auto& [id, config] : ItemConfig::getItemConfigs()) {
            // An item with an alliance price belongs here when getNumAlliance() is 0. The same
            // price with a value of 1 puts it into the favorite and stock lists below instead.
            if (config && config->getPriceAlliance() > 0 && config->getNumAlliance() == 0) always.itemIds.push_back(id);
        }
        sortByBagOrder(always.itemIds);
        NewAllianceRackTabelViewLayer::ItemSection stocked{"135135", {}};
        AllianceDataManager* data = AllianceDataManager::getInstance();
        // Without alliance data or a stock map the loop is skipped, and the stocked section is
        // still added, just empty. Stock entries are taken as they come, with no check of price or
        // configuration.
        if (const auto stock = data != nullptr ? data->getInventories() : nullptr) {
            for (const auto& [entry, inventory] : *stock) {
                if (inventory) stocked.itemIds.push_back(inventory->getItemId());
            }
        }
        // The stock map has no order of its own: ids first, so equal bag orders stay put.
        std::sort(stocked.itemIds.begin(), stocked.itemIds.end());
        sortByBagOrder(stocked.itemIds);
        sections.push_back(std::move(always));
        sections.push_back(std::move(stocked));
        tableView->updateItems(shopMode, sections, true, false);
    } else if (shopMode == ALLIANCE_SHOP_MODE_FAVORITE || shopMode == ALLIANCE_SHOP_MODE_STOCK) {
        // An ordered map, so the sections appear by rising tab number whatever order the
        // configuration has.
        std::map<int, std::vector<int>> groups;
        for (const auto& [id, config] : ItemConfig::getItemConfigs()) {
            const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(id);
            if (!desc || !config) continue;
            // The group is created before the price test, so a tab whose items all fail it still
            // gets a section. If tab 3 holds two described items and neither has a price, the list
            // shows "200706" with nothing under it.
            std::vector<int>& group = groups[desc->getTab()];
            if (config->getPriceAlliance() > 0 && config->getNumAlliance() == 1) group.push_back(id);
        }
        for (auto& [tab, ids] : groups) {
            sortByBagOrder(ids);
            sections.push_back({get_shop_tab_title(tab), std::move(ids)});
        }
        tableView->updateItems(shopMode, sections, false, true);
    }
    tableView->setItemOnClickCallFunc([this](int itemId) { itemOnClick(itemId); });
}

void NewAllianceRackLayer::onBuyItemsClicked(engine::Widget* button, int itemId, int count) {
    // A second tap during a purchase is dropped, so one wait stands for one request. The parent is
    // checked because the wait is attached to it.
    if (button == nullptr || button->getParent() == nullptr || purchaseWait.isWaiting()) return;
    startCommandWait(purchaseWait, button, [itemId, count] {
        if (AllianceManager* requests = manager()) requests->doPurchaseItem(itemId, count);
    });
}

void NewAllianceRackLayer::onStockItemsClicked(engine::Widget* button, int itemId, int count) {
    // Has its own wait, apart from the purchase one, so each success handler can tell whether its
    // own request is pending.
    if (button == nullptr || button->getParent() == nullptr || stockWait.isWaiting()) return;
    startCommandWait(stockWait, button, [itemId, count] {
        if (AllianceManager* requests = manager()) requests->doAddShopInventory(itemId, count);
    });
}

void NewAllianceRackLayer::onStarItemClicked(engine::Widget* /*button*/, int itemId, bool starred) {
    AllianceManager* requests = manager();
    if (requests == nullptr) return;
    // starred is the state before the tap: a starred item is unsubscribed, any other is
    // subscribed. Nothing is changed locally; the popups and the rebuilt list follow from the
    // notices.
    if (starred) requests->doUnsubscribeFavoriteItem(itemId);
    else requests->doSubscribeFavoriteItem(itemId);
}

void NewAllianceRackLayer::onInventoriesUpdated(const engine::Notice& /*object*/) {
    // There is no test for a pending request here, unlike in the purchase handler: the notice
    // means new stock data, and the table is rebuilt whoever asked for it.
    inventoryWait.answered();
    updateItems();
}

void NewAllianceRackLayer::onFavoriteItemsUpdated(const engine::Notice& /*object*/) {
    favoriteWait.answered();
    updateItems();
    // The star state can change while the panel is open, so it is refreshed for the item it
    // already shows.
    if (commandWidget != nullptr && commandWidget->isVisible()) commandWidget->updateCommand();
}

void NewAllianceRackLayer::onSubscribeItemSuccess(const engine::Notice& /*object*/) {
    NewAlliancePopupLayer::showShopFavorite("A200016", "A200017");
}

void NewAllianceRackLayer::onUnsubscribeItemSuccess(const engine::Notice& /*object*/) {
    NewAlliancePopupLayer::showShopFavorite("A200018", "A200019");
}

void NewAllianceRackLayer::onMemberInfoUpdated(const engine::Notice& /*object*/) { updateTopInfo(); }

void NewAllianceRackLayer::onAllianceDataUpdated(const engine::Notice& /*object*/) { updateTopInfo(); }

// The first value tells whether both keys were present, so an item id of 0 is not mistaken for a
// missing one. An item_id of 12 with item_nums of 3 gives true, 12, 3; without item_nums the
// result is false, 0, 0, even though the id was there.
std::tuple<bool, int, int> NewAllianceRackLayer::get_item_id_and_nums(const engine::ValueMap* values) {
    if (values == nullptr) return {false, 0, 0};
    const auto id = values->find("item_id");
    const auto nums = values->find("item_nums");
    if (id == values->end() || nums == values->end()) return {false, 0, 0};
    return {true, id->second.asInt(), nums->second.asInt()};
}

void NewAllianceRackLayer::onPurchaseSuccess(const engine::Notice& object) {
    // Only a purchase sent from this rack is handled. A notice that arrives with no purchase
    // pending neither closes the panel nor posts a toast.
    if (!purchaseWait.isWaiting()) return;
    purchaseWait.answered();
    hideShopCommand();
    updateTopInfo();
    const auto [found, itemId, count] = get_item_id_and_nums(object.map());
    const std::shared_ptr<ItemDesc> desc = found ? ItemDesc::getItemDesc(itemId) : nullptr;
    // By now the wait is over and the panel closed, so a notice without item data, or an item
    // without a description, costs only the toast.
    if (!desc) return;
    auto* toast = new engine::ValueMap{
        {"name", engine::Value("ui_alliance_purchase_ok")},
        {"data", engine::Value(engine::ValueMap{{"item_icon", engine::Value(desc->getIcon())},
                                                {"item_nums", engine::Value(count)},
                                                {"item_name", engine::Value(desc->getName())}})}};
    MTNotificationQueue::getInstance()->postUINotification(UI_INFO_EVENT, toast);
}

void NewAllianceRackLayer::onStockSuccess(const engine::Notice& object) {
    // The same rule as for purchases, against the stock wait: a success notice with no stock
    // request pending is ignored.
    if (!stockWait.isWaiting()) return;
    stockWait.answered();
    hideShopCommand();
    updateTopInfo();
    // The toast shows no count, yet the notice must still carry item_nums: without it the helper
    // reports nothing found and no toast is posted.
    const auto [found, itemId, count] = get_item_id_and_nums(object.map());
    (void)count;
    const std::shared_ptr<ItemDesc> desc = found ? ItemDesc::getItemDesc(itemId) : nullptr;
    if (!desc) return;
    auto* toast = new engine::ValueMap{
        {"name", engine::Value("ui_alliance_stock_success")},
        {"data", engine::Value(engine::ValueMap{{"item_icon", engine::Value(desc->getIcon())},
                                                {"item_name", engine::Value(desc->getName())}})}};
    MTNotificationQueue::getInstance()->postUINotification(UI_INFO_EVENT, toast);
}
