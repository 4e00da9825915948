/*
 * Flattens the stored packs and the purchase score into two vectors, items and heights, that share
 * one index: row 3 of the table is items[3] drawn at heights[3]. updateItems rebuilds both and
 * then resets the table, whose callbacks read them back by index. A row gets its taps through
 * clickVisibleRows and hands them to the two callbacks set in updateItem, which lead to a popup or
 * to RechargeController.
 */
#include "View/Recharge/RechargeItemsTableViewLayer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include "Controller/RechargeController.h"
#include "Controller/ResourceDownloadController.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "View/CommonPopupLayer.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"

namespace {

using ItemType = RechargeContainerItemWidget::ItemType;

// Types 2 and 3 share one row kind. rowKind comes here for them only once their pictures are on
// the device.
const std::map<int, ItemType>& kindsByType() {
    static const std::map<int, ItemType> kinds{
        {0, ItemType::NormalItem}, {1, ItemType::NormalBag}, {2, ItemType::RichBag}, {3, ItemType::RichBag}};
    return kinds;
}

}  // namespace

RechargeItemsTableViewLayer* RechargeItemsTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeItemsTableViewLayer());
}

bool RechargeItemsTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    topBorder = 80;
    bottomBorder = 0;
    cellWidth = viewWidth;
    // The rows differ in height, so tableCellSizeForIndex answers from heights and does not read
    // this value.
    cellHeight = 1;
    initTableView();
    return true;
}

// The tests run from cheap to costly. A type 2 pack without an image is a NormalBag and starts no
// download; one whose files are missing asks for them and is a NormalBag for now. When the event
// comes, RechargeLayer calls updateItems, this runs again, and the same pack becomes a RichBag.
RechargeContainerItemWidget::ItemType RechargeItemsTableViewLayer::rowKind(const GiftBagData& pack) {
    if (pack.getType() >= 2) {
        if (!pack.hasImage()) return ItemType::NormalBag;
        if (!ResourceDownloadController::isResourcesDownloaded(&pack)) {
            ResourceDownloadController::downloadResources(&pack, kImageDownloadedEvent);
            return ItemType::NormalBag;
        }
    }
    const auto kind = kindsByType().find(pack.getType());
    // No row kind for other types: the container then shows nothing.
    return kind != kindsByType().end() ? kind->second : static_cast<ItemType>(-1);
}

void RechargeItemsTableViewLayer::updateItems() {
    RechargeDataManager* data = RechargeDataManager::getInstance();
    std::vector<std::shared_ptr<GiftBagData>> packs;
    if (data != nullptr) {
        for (const auto& [id, pack] : data->getGiftBagDatas()) {
            if (pack != nullptr) packs.push_back(pack);
        }
    }
    // A stable sort keeps packs of one group in the order of the stored collection: A, B, C with
    // groups 2, 1, 2 become B, A, C.
    std::stable_sort(packs.begin(), packs.end(),
                     [](const auto& a, const auto& b) { return a->getGroup() < b->getGroup(); });
    items.clear();
    const std::shared_ptr<PurchaseScore> score = data != nullptr ? data->getPurchaseScore() : nullptr;
    // Score rows carry pack id 0 and an empty product id; the last field tells the weekly row from
    // the total one.
    if (score != nullptr && score->isWeekend()) items.emplace_back(ItemType::GoldStreak, 0, "", true);
    items.emplace_back(ItemType::GoldStreak, 0, "", false);
    for (const auto& pack : packs) items.emplace_back(rowKind(*pack), pack->getId(), pack->getProductId(), false);
    // Both vectors must be complete and equally long before resetTableView, since the table's
    // questions are answered from them.
    heights.clear();
    for (const auto& item : items) heights.push_back(RechargeContainerItemWidget::getHeight(item.type));
    resetTableView();
}

ssize_t RechargeItemsTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(items.size());
}

engine::Size RechargeItemsTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx < 0 || idx >= static_cast<ssize_t>(heights.size())) return engine::Size();
    return engine::Size(viewWidth, heights[static_cast<std::size_t>(idx)]);
}

engine::TableCell* RechargeItemsTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &row);
    // The table still gets an empty cell when none could be prepared.
    if (cell == nullptr) return engine::TableCell::create();
    if (row != nullptr) {
        row->setEnabled(false);
        row->setTag(kItemTag);
        updateItem(dynamic_cast<RechargeContainerItemWidget*>(row), idx);
    }
    return cell;
}

engine::Widget* RechargeItemsTableViewLayer::createItem(int32_t /*index*/) { return RechargeContainerItemWidget::create(); }

void RechargeItemsTableViewLayer::updateItem(RechargeContainerItemWidget* row, ssize_t idx) {
    if (row == nullptr || idx < 0 || idx >= static_cast<ssize_t>(items.size())) return;
    // Set again on every fill, because a row may have served another index. The lambdas hold a
    // bare this, so a row must not call them after the list is gone.
    row->onMoreClicked = [this](const RechargeContainerItemWidget::ItemInfo& info) { onMoreClicked(info); };
    row->onBuyClicked = [this](int giftBagId) { onBuyClicked(giftBagId); };
    row->updateItem(items[static_cast<std::size_t>(idx)]);
}

bool RechargeItemsTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<RechargeContainerItemWidget>(touch);
}

void RechargeItemsTableViewLayer::onMoreClicked(const RechargeContainerItemWidget::ItemInfo& info) {
    switch (info.type) {
        case ItemType::GoldStreak:
            CommonPopupLayer::showGoldStreak(info.isWeekly);
            break;
        case ItemType::NormalBag:
        case ItemType::RichBag: {
            if (info.giftBagId <= 0) return;
            // The popup's callback takes a copy of the id alone, so it depends on neither info nor
            // this layer when the player confirms later.
            const int giftBagId = info.giftBagId;
            CommonPopupLayer::showRechargeBag(giftBagId, [giftBagId] {
                if (RechargeController* recharge = RechargeController::getInstance()) recharge->buyProduct(giftBagId);
            });
            break;
        }
        default:
            break;
    }
}

void RechargeItemsTableViewLayer::onBuyClicked(int giftBagId) {
    if (RechargeController* recharge = RechargeController::getInstance()) recharge->buyProduct(giftBagId);
}
