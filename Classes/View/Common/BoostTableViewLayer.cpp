/*
 * Fills the table's rows from the item ids of one queue kind and hands taps to the rows in view.
 * updateTableView stores the queue and the ids and reloads; the table then asks for the row count,
 * the sizes and the cells. The notice of a started request is kept in boostStarted and
 * startedItemId, which tableCellAtIndex passes to the rows it fills.
 */
#include "View/Common/BoostTableViewLayer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Queue/IQueue.h"
#include "Data/User/Item.h"
#include "View/Common/BoostTableViewWidget.h"
#include "View/Item/BoostItemSelection.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {
constexpr int kBuildingQueue = 1;
constexpr float kTopGap = 50;
constexpr float kBottomBorder = 150;

}  // namespace

BoostTableViewLayer* BoostTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BoostTableViewLayer());
}

BoostTableViewLayer::~BoostTableViewLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, BoostTableViewWidget::kBoostStarted);
    }
}

bool BoostTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight() + kTopGap;
    bottomBorder = kBottomBorder;
    // tableCellSizeForIndex reads cellWidth, so it is set before the table is made.
    cellWidth = viewWidth;
    cellHeight = getLordNew05Height();
    initTableView();
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onBoostStarted(object.map()); },
        BoostTableViewWidget::kBoostStarted);
    return true;
}

void BoostTableViewLayer::updateTableView(std::shared_ptr<IQueue> shown, int type) {
    queue = std::move(shown);
    queueType = type;
    itemIds = boost_layer_get_shown_items(type);
    // Reset before the reload, because tableCellAtIndex hands both values to the rows. The id is
    // -1 and not 0, as 0 means the free-finish row.
    boostStarted = false;
    startedItemId = -1;
    refreshTableView();
}

void BoostTableViewLayer::refreshTableView() { resetTableViewAndHoldPosition(); }

ssize_t BoostTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    // Five items give 6 rows for a building queue and 5 for another kind.
    return static_cast<ssize_t>(itemIds.size()) + (queueType == kBuildingQueue ? 1 : 0);
}

engine::Size BoostTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(cellWidth, getLordNew05Height());
}

engine::Widget* BoostTableViewLayer::createItem(int32_t /*index*/) { return BoostTableViewWidget::create(); }

engine::TableCell* BoostTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    BoostTableViewWidget* row = nullptr;
    engine::TableCell* cell =
        rowCell(table, idx, static_cast<std::size_t>(numberOfCellsInTableView(table)), &row);
    if (row == nullptr) return cell;
    const bool freeRow = queueType == kBuildingQueue;
    if (freeRow && idx == 0) {
        row->updateFreeCell(queue, boostStarted, startedItemId);
    } else {
        // The free-finish row shifts the items by one: index 3 shows itemIds[2] in a building
        // queue and itemIds[3] in another.
        const std::size_t at = static_cast<std::size_t>(idx) - (freeRow ? 1 : 0);
        row->updateCell(itemIds[at], queue, static_cast<UserManager::QueueType>(queueType), boostStarted,
                        startedItemId);
    }
    cell->setIdx(idx);
    return cell;
}

void BoostTableViewLayer::tableCellWillRecycle(engine::TableView* table, engine::TableCell* cell) {
    TableViewLayer::tableCellWillRecycle(table, cell);
    if (auto* row = cell != nullptr ? dynamic_cast<BoostTableViewWidget*>(cell->getChildByTag(kItemTag)) : nullptr) {
        // A parked row still observes the purchase notice; with its old item id it could send a
        // second request next to the row in view.
        row->forgetItem();
    }
}

bool BoostTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr) return false;
    for (const auto& [index, item] : visibleItems) {
        (void)index;
        if (auto* row = dynamic_cast<BoostTableViewWidget*>(item)) {
            // The first row that takes the tap ends the search.
            if (row->onClick(touch)) return true;
        }
    }
    return false;
}

void BoostTableViewLayer::onBoostStarted(const engine::ValueMap* started) {
    if (started == nullptr) return;
    boostStarted = true;
    // A notice without an id reads as 0, the free-finish row's id.
    startedItemId = try_get_int_value(*started, "id", 0);
}
