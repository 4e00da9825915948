/*
 * Lets the player choose a gift for one receiver from five tabs of items. updateGiftMode() stores
 * the receiver and asks for the favourite list; its notice starts the load of the image sheet, and
 * the finished load builds the tabs and opens category 0. From then on each tab tap goes through
 * changeCategory(), which marks the tab and refills the table. The table keeps only item ids and
 * fills its row widgets when a cell is asked for.
 */
#include "View/Item/Gift/GiftModeLayer.h"

#include <algorithm>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/Gift/GiftModeWidget.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
constexpr const char* kSheetList = "plist/item-citybuff-0.plist";
// Both arrays run in step: entry i is the panel and the title of category i.
constexpr const char* kTabPanels[] = {"Panel_but1", "Panel_but2", "Panel_but3", "Panel_but4", "Panel_but5"};
constexpr const char* kTabTitles[] = {"200703", "200704", "200705", "200706", "200707"};

}  // namespace

// ---- list

GiftModeTableViewLayer* GiftModeTableViewLayer::create() {
    auto* layer = new (std::nothrow) GiftModeTableViewLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

GiftModeTableViewLayer::~GiftModeTableViewLayer() = default;

bool GiftModeTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight() + GiftModeLayer::kHeaderHeight;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = 176;
    initTableView();
    return true;
}

// An item is listed when its first tab is the category, it is on sale as a gift for this receiver,
// and its gift price is above 0.
void GiftModeTableViewLayer::updateShopItems(const std::string& receiver, const std::string& name, int tab) {
    receiverId = receiver;
    receiverName = name;
    category = tab;
    itemIds.clear();
    UserDataManager* users = UserDataManager::getInstance();
    const ItemDescMap all = ItemDesc::getItemDescs();
    for (const auto& [id, desc] : all) {
        if (desc == nullptr || desc->getFirstTab() != category) continue;
        if (users == nullptr || !users->isGiftModeOnSale(receiverId, id)) continue;
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(id);
        if (config == nullptr || !(config->getPriceGift() > 0)) continue;
        itemIds.push_back(id);
    }
    // Items of equal order keep the order in which they were collected: a, b, c with orders 20,
    // 10, 20 become b, a, c.
    std::stable_sort(itemIds.begin(), itemIds.end(), [](int a, int b) {
        return ItemDesc::getItemDesc(a)->getOrderBag() < ItemDesc::getItemDesc(b)->getOrderBag();
    });
    // Must follow the change of itemIds, since the cell count, the sizes and the rows are all read
    // from it.
    resetTableView();
}

ssize_t GiftModeTableViewLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(itemIds.size());
}

engine::Size GiftModeTableViewLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    // An index outside the list gets the default size set in init(), 176 high.
    if (idx < 0 || static_cast<std::size_t>(idx) >= itemIds.size()) return engine::Size(cellWidth, cellHeight);
    return engine::Size(cellWidth, GiftModeWidget::getItemHeight(itemIds[idx]));
}

engine::Widget* GiftModeTableViewLayer::createItem(int32_t) { return GiftModeWidget::create(); }

engine::TableCell* GiftModeTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    GiftModeWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, itemIds.size(), &row);
    // Filled on every call, because a table may use one cell for different indexes in turn. The
    // row stays null when rowCell() gives none.
    if (row != nullptr) {
        row->setVisible(true);
        row->updateItem(receiverId, receiverName, itemIds[idx]);
    }
    return cell;
}

bool GiftModeTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<GiftModeWidget>(touch);
}

// ---- screen

GiftModeLayer* GiftModeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) GiftModeLayer());
}

GiftModeLayer::~GiftModeLayer() {
    // The observer captures this layer, so it is removed here, unless the centre has gone first.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool GiftModeLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("200700");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onGiftFavoriteListUpdated(object); },
        notice::kUiGetGiftFavoriteListUpdated);
    return true;
}

void GiftModeLayer::updateGiftMode(const std::string& id, const std::string& name) {
    // Stored before the request, because the tabs and the list read the receiver only after the
    // answer and the sheet load.
    receiverId = id;
    receiverName = name;
    UserManager::getInstance()->doGetGiftFavoriteList(receiverId);
}

void GiftModeLayer::onGiftFavoriteListUpdated(const engine::Notice&) {
    // The loader also marks that the load has begun: a later favourite list notice neither loads
    // again nor throws the player back to category 0.
    if (sheetLoader) return;
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture*) { loadingResourceFinished(); });
}

void GiftModeLayer::loadingResourceFinished() {
    // The tabs come first, because changeCategory() marks the chosen one through categoryTabs.
    initTabWidget();
    changeCategory(0);
}

void GiftModeLayer::initTabWidget() {
    if (tabWidget != nullptr) return;
    // Placed directly under the top menu: on a screen 1000 high, with a menu of 100 and a header
    // of 200, y is 700.
    addWidget(this, tabWidget, kTabLayout,
              engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kHeaderHeight));
    if (tabWidget == nullptr) return;
    tabWidget->setLocalZOrder(500);
    game::ui::setText(tabWidget, "Label_4", "205100");
    if (engine::Text* name = ui_get_child_text(tabWidget, "Label_3")) name->setString(receiverName);
    for (int i = 0; i < 5; ++i) {
        engine::Widget* tab = ui_get_child_widget(tabWidget, kTabPanels[i]);
        // A panel missing from the layout gets no entry, so its category cannot be tapped and
        // getCategoryTab() gives null for it.
        if (tab == nullptr) continue;
        // The loop index is the category itself: tab 2 lists the items whose getFirstTab() is 2.
        categoryTabs[i] = tab;
        game::ui::setVisible(tab, "Label", true);
        game::ui::setText(tab, "Label", kTabTitles[i]);
    }
}

engine::Widget* GiftModeLayer::getCategoryTab(GiftModeCategory which) const {
    const auto found = categoryTabs.find(which);
    return found != categoryTabs.end() ? found->second : nullptr;
}

void GiftModeLayer::changeCategory(GiftModeCategory category) {
    currentCategory = category;
    // Image_1 is the mark of the chosen tab; it is hidden on the others in the same pass.
    for (const auto& [which, tab] : categoryTabs) game::ui::setVisible(tab, "Image_1", which == category);
    initShopLayer();
    if (shopLayer != nullptr) shopLayer->updateShopItems(receiverId, receiverName, category);
}

void GiftModeLayer::initShopLayer() {
    // One list serves all categories and is only refilled. If making it failed, the pointer is
    // still null and the next category change tries again.
    if (shopLayer != nullptr) return;
    shopLayer = GiftModeTableViewLayer::create();
    if (shopLayer == nullptr) return;
    screen_parts::addList(
        this, shopLayer,
        engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kHeaderHeight));
}

bool GiftModeLayer::onClick(engine::Touch* touch) {
    for (const auto& [which, tab] : categoryTabs) {
        if (ui_is_clicked(tab, touch)) {
            // The call changes marks and the list but not categoryTabs, so the loop's map stays as
            // it is. Tapping the current tab fills its list anew.
            changeCategory(which);
            return true;
        }
    }
    return false;
}
