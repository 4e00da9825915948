/*
 * Turns the rack's sections into a flat list of row records and shows them as a table. updateItems
 * stores the display flags and the result of buildRows, then builds or reloads the table, which
 * asks back for the row count, heights and cells. Those answers come from showInfos, so it must be
 * complete before a reload. Taps run the other way: onClick offers them to the visible rows, and a
 * row that is hit reports its item id through itemOnClickCallFunc.
 */
#include "View/NewAlliance/Shop/NewAllianceRackTabelViewLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceInventory.h"
#include "Data/Alliance/FavoriteAllianceItem.h"
#include "base/RefCounted.h"
#include "ui/TableView.h"
#include "ui/Widget.h"

using ShowInfo = NewAllianceShopListItemWidget::ShowInfo;
using ItemInfo = NewAllianceShopListItemWidget::ItemInfo;

NewAllianceRackTabelViewLayer* NewAllianceRackTabelViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceRackTabelViewLayer());
}

NewAllianceRackTabelViewLayer::~NewAllianceRackTabelViewLayer() { NewAllianceShopListItemWidget::clearPoolWidgets(); }

bool NewAllianceRackTabelViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    const engine::Size visible(viewWidth, viewHeight);
    addWidget(this, screenFrameWidget, kFrameLayout, engine::Vec2(0, 0));
    if (screenFrameWidget != nullptr) {
        screenFrameWidget->setAnchorPoint(engine::Vec2(0, 0));
        screenFrameWidget->setContentSize(visible);
        screenFrameWidget->setLocalZOrder(1);
        screenFrameWidget->setVisible(true);
        // The frame spans the whole view at z-order 1, so it takes no touches; otherwise it could
        // catch taps and drags meant for the rows.
        screenFrameWidget->setEnabled(false);
        screenFrameWidget->setTouchEnabled(false);
    }
    // 82 and 150 equal the rack screen's kHeaderHeight and kCommandY, so a change there has to be
    // repeated here.
    topBorder = getUIResourceMenuHeight() + 82;
    bottomBorder = 150;
    cellWidth = visible.width;
    cellHeight = 210;
    initTableView();
    return true;
}

bool NewAllianceRackTabelViewLayer::getItemInfo(AllianceShopMode mode, int itemId, ItemInfo* info) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    // Blanked before the lookup can fail, so a caller that gets false does not read an earlier
    // item's values. A null info only asks whether the item can be shown.
    if (info != nullptr) *info = ItemInfo();
    if (!config || !desc) return false;
    if (info == nullptr) return true;
    AllianceDataManager* data = AllianceDataManager::getInstance();
    info->itemId = itemId;
    info->icon = desc->getIcon();
    info->name = desc->getName();
    // An alliance count of 0 in the config means unlimited, not sold out; a limited item without
    // an inventory record has a stock of 0.
    if (config->getNumAlliance() == 0) {
        info->stock = NewAllianceShopListItemWidget::kUnlimited;
    } else {
        const std::shared_ptr<AllianceInventory> stock = data->getInventoryByItemId(itemId);
        info->stock = stock ? stock->getItemNums() : 0;
    }
    info->price = static_cast<int>(std::trunc(config->getPriceAlliance()));
    const std::shared_ptr<FavoriteAllianceItem> favorite = data->getFavoriteItem(itemId);
    info->starCount = favorite ? static_cast<int>(favorite->getSubscribeMembers().size()) : 0;
    info->isPurchase = mode == ALLIANCE_SHOP_MODE_PURCHASE;
    return true;
}

// In the purchase mode, sections of 7 and 0 ids give 7 rows: header, title, items 3 + 3 + 1,
// title, empty text. In the stock mode the second section is dropped and 5 rows remain. The
// sections come by value because the empty ones are erased here.
std::vector<ShowInfo> NewAllianceRackTabelViewLayer::buildRows(AllianceShopMode mode, std::vector<ItemSection> sections) {
    std::vector<ShowInfo> rows;
    const char* header = mode == ALLIANCE_SHOP_MODE_PURCHASE   ? "135133"
                         : mode == ALLIANCE_SHOP_MODE_FAVORITE ? "135139"
                         : mode == ALLIANCE_SHOP_MODE_STOCK    ? "135138"
                                                               : nullptr;
    if (header != nullptr) {
        ShowInfo row;
        row.type = ShowInfo::kText;
        row.text = header;
        rows.push_back(std::move(row));
    }
    if (mode != ALLIANCE_SHOP_MODE_PURCHASE) {
        sections.erase(std::remove_if(sections.begin(), sections.end(),
                                      [](const ItemSection& section) { return section.itemIds.empty(); }),
                       sections.end());
    }
    for (const ItemSection& section : sections) {
        ShowInfo title;
        title.type = ShowInfo::kTitle;
        title.title = section.title;
        rows.push_back(std::move(title));
        if (section.itemIds.empty()) {
            ShowInfo text;
            text.type = ShowInfo::kText;
            text.text = kEmptySectionKey;
            rows.push_back(std::move(text));
            continue;
        }
        for (std::size_t i = 0; i < section.itemIds.size(); i += 3) {
            ShowInfo row;
            row.type = ShowInfo::kItems;
            for (std::size_t j = i; j < i + 3 && j < section.itemIds.size(); ++j) {
                ItemInfo item;
                // An id without config or description is skipped and later ids do not move up: for
                // ids 1 to 4 with 2 unknown, the rows hold 1, 3 and then 4.
                if (getItemInfo(mode, section.itemIds[j], &item)) row.items.push_back(std::move(item));
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void NewAllianceRackTabelViewLayer::updateItems(AllianceShopMode mode, const std::vector<ItemSection>& sections,
                                                bool stock, bool star) {
    // Set before the table is refreshed, because updateItem reads both flags while the cells are
    // being filled.
    showStock = stock;
    showStar = star;
    showInfos = buildRows(mode, sections);
    if (isFirstLoad || tableView == nullptr) {
        isFirstLoad = false;
        resetTableView();
        return;
    }
    // The offset is read before reloadData and put back without animation, so a refill after a
    // purchase or a new star does not move the list under the player's finger.
    const engine::Vec2 offset = tableView->getContentOffset();
    tableView->reloadData();
    tableView->setContentOffset(offset, false);
}

ssize_t NewAllianceRackTabelViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(showInfos.size());
}

engine::Size NewAllianceRackTabelViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx >= 0 && static_cast<std::size_t>(idx) < showInfos.size() &&
        showInfos[static_cast<std::size_t>(idx)].type != ShowInfo::kItems) {
        return engine::Size(kRowWidth, kLineRowHeight);
    }
    return engine::Size(kRowWidth, kItemRowHeight);
}

engine::Widget* NewAllianceRackTabelViewLayer::createItem(int32_t /*index*/) {
    NewAllianceShopListItemWidget* row = NewAllianceShopListItemWidget::create();
    // The row calls the method rather than a copy of the callback, so a callback set later also
    // reaches rows that already exist.
    if (row != nullptr) row->setItemOnClickCallFunc([this](int itemId) { itemOnClickCallFunc(itemId); });
    return row;
}

engine::TableCell* NewAllianceRackTabelViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= showInfos.size()) return nullptr;
    engine::Widget* row = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &row);
    if (row == nullptr) return cell;
    row->setEnabled(false);
    row->setTag(kItemTag);
    updateItem(row, showInfos[static_cast<std::size_t>(idx)]);
    return cell;
}

void NewAllianceRackTabelViewLayer::updateItem(engine::Widget* row, const ShowInfo& info) {
    if (auto* item = dynamic_cast<NewAllianceShopListItemWidget*>(row)) item->updateUi(&info, showStock, showStar);
}

void NewAllianceRackTabelViewLayer::itemOnClickCallFunc(int itemId) {
    if (itemOnClickCallback) itemOnClickCallback(itemId);
}

void NewAllianceRackTabelViewLayer::unselectItems() {
    // Only rows on screen are visited; the others have no entry in visibleItems.
    for (const auto& [index, row] : visibleItems) {
        if (auto* item = dynamic_cast<NewAllianceShopListItemWidget*>(row)) item->unselectItems();
    }
}

bool NewAllianceRackTabelViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<NewAllianceShopListItemWidget>(touch);
}

void NewAllianceRackTabelViewLayer::setTouchChainEnabled(bool enabled) {
    TableViewLayer::setTouchChainEnabled(enabled);
    // The table scrolls by its own touches, so it has to be switched along with the chain.
    if (tableView != nullptr) tableView->setTouchEnabled(enabled);
}
