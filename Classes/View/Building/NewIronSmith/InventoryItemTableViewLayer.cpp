/*
 * Cuts the player's equipment into rows and draws them through a table that reuses its row
 * widgets. updateEquipments fetches the piece records, builds rows of pointers to them, appends
 * the locked rows and resets the table, which then asks for the row count, heights and cells. A
 * tap travels the other way, from the list to a row, to its slot cells or its locked banner, and
 * out through the two callbacks. Since the rows point into the piece records, the two must be
 * replaced together.
 */
#include "View/Building/NewIronSmith/InventoryItemTableViewLayer.h"

#include <algorithm>
#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

constexpr const char* kLockedLayout = "new/forge_new_16_1";
constexpr int kRowZOrder = 500;

}  // namespace

// The model of a locked row: it carries no pieces, and updateEquipments copies it once for every
// locked row.
const InventoryItemWidget::ItemInfo InventoryItemWidget::LOCKED_ITEM_INFO{kLockedRow, {}};

InventoryItemWidget* InventoryItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) InventoryItemWidget());
}

InventoryItemWidget::~InventoryItemWidget() = default;

bool InventoryItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void InventoryItemWidget::onExit() {
    // The banner goes back when the row leaves the scene; updateItem asks for one again when the
    // row next shows a locked entry.
    recycleLockedItem();
    UIWidget::onExit();
}

void InventoryItemWidget::recycleLockedItem() { recycleWidget(&lockedWidget); }

float InventoryItemWidget::getHeight(const ItemInfo& info) {
    if (info.type == kSlotRow) return kSlotRowHeight;
    if (info.type == kLockedRow) return kLockedRowHeight;
    // An unknown type takes no height, and updateItem leaves the row as it was for it.
    return 0;
}

void InventoryItemWidget::updateItem(const ItemInfo& info) {
    if (info.type == kSlotRow) {
        // Slot cells and banner exclude each other. Whatever the row showed before is released
        // first, otherwise onClick could still hit it.
        recycleLockedItem();
        if (slotRow == nullptr) {
            slotRow = SlotRow::create();
            if (slotRow == nullptr) return;
            slotRow->setLocalZOrder(kRowZOrder);
            // The lambda goes through this row's onItemClicked, which reads onEquipmentItemClicked
            // at the time of the tap, so the list may set that callback after the row is filled.
            slotRow->onItemClicked = [this](EquipmentItemWidget* cell) { onItemClicked(cell); };
            slotRow->setPosition(engine::Vec2(0, 0));
            addChild(slotRow);
        }
        slotRow->updateItems(info.infos);
        setContentSize(engine::Size(getContentSize().width, kSlotRowHeight));
    } else if (info.type == kLockedRow) {
        if (slotRow != nullptr) {
            // The parent's reference keeps the slot row alive, so the pointer is cleared along
            // with the removal; a later slot entry creates a new one.
            slotRow->removeFromParent();
            slotRow = nullptr;
        }
        addCacheWidget(this, lockedWidget, kLockedLayout, engine::Vec2(0, 0));
        game::ui::setText(lockedWidget, "Label_4", "141904");
        setContentSize(engine::Size(getContentSize().width, kLockedRowHeight));
    }
}

bool InventoryItemWidget::onClick(engine::Touch* touch) {
    if (slotRow != nullptr && slotRow->onClick(touch)) return true;
    if (lockedWidget != nullptr && ui_is_clicked(lockedWidget, touch)) {
        onUnlockSlotsClicked();
        return true;
    }
    return false;
}

void InventoryItemWidget::onItemClicked(EquipmentItemWidget* cell) { onEquipmentItemClicked(cell); }

InventoryItemTableViewLayer* InventoryItemTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) InventoryItemTableViewLayer());
}

InventoryItemTableViewLayer::~InventoryItemTableViewLayer() = default;

bool InventoryItemTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight() + 46;
    bottomBorder = 150;
    cellWidth = viewWidth;
    // Rows come in two heights, 160 and 88, which tableCellSizeForIndex reports row by row.
    cellHeight = 1;
    initTableView();
    return true;
}

void InventoryItemTableViewLayer::updateEquipments() {
    // Replacing the records invalidates the pointers held by the old rows, so the rows are rebuilt
    // and the table reset before this method returns.
    equipmentInfos = EquipmentItemWidget::getInfos(
        {EquipmentPos::POS_1, EquipmentPos::POS_2, EquipmentPos::POS_3, EquipmentPos::POS_4, EquipmentPos::POS_5,
         EquipmentPos::POS_6, EquipmentPos::POS_7});
    rows.clear();
    rows.shrink_to_fit();
    const std::size_t n = equipmentInfos.size();
    const int limit = GameUser::getInstance()->getEquipmentBagLimit();
    // With four slots a row, a limit of 10 and 6 pieces give rows starting at 0, 4 and 8. The
    // first holds pieces 0 to 3, the second pieces 4 and 5 plus two empty slots; for the third
    // both bounds are cut to 6, so it gets four empty slots.
    for (int i = 0; i < limit; i += item_grid::kItemsPerRow) {
        InventoryItemWidget::ItemInfo row;
        const std::size_t first = std::min(static_cast<std::size_t>(i), n);
        const std::size_t last = std::min(static_cast<std::size_t>(i) + item_grid::kItemsPerRow, n);
        for (std::size_t k = first; k < last; ++k) row.infos.push_back(&equipmentInfos[k]);
        while (row.infos.size() < static_cast<std::size_t>(item_grid::kItemsPerRow)) row.infos.push_back(&emptySlot);
        rows.push_back(row);
    }
    for (int k = 0; k < kLockedRows; ++k) rows.push_back(InventoryItemWidget::LOCKED_ITEM_INFO);
    resetTableView();
}

void InventoryItemTableViewLayer::setScrollEnabled(bool enabled) {
    scrollEnabled = enabled;
    if (tableView != nullptr) tableView->setTouchEnabled(enabled);
}

void InventoryItemTableViewLayer::updateTableViewStatus(float elapsed) {
    TableViewLayer::updateTableViewStatus(elapsed);
    // Done after the base step, so a list that was turned off stays off whatever that step set.
    if (tableView != nullptr && !scrollEnabled) tableView->setTouchEnabled(false);
}

engine::Size InventoryItemTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    // A bad index is logged and gets a row of no height instead of a read past the rows.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) {
        engine::Log::assertion("Classes/View/Building/NewIronSmith/InventoryItemTableViewLayer", __func__, __LINE__);
        return engine::Size(getContentSize().width, 0);
    }
    return engine::Size(getContentSize().width, InventoryItemWidget::getHeight(rows[static_cast<std::size_t>(idx)]));
}

ssize_t InventoryItemTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Widget* InventoryItemTableViewLayer::createItem(int32_t /*index*/) { return InventoryItemWidget::create(); }

engine::TableCell* InventoryItemTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    InventoryItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, rows.size(), &row);
    // A null row, or an index past the end, is passed over by updateItem.
    updateItem(row, static_cast<int>(idx));
    return cell;
}

void InventoryItemTableViewLayer::updateItem(InventoryItemWidget* row, int index) {
    if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    row->updateItem(rows[static_cast<std::size_t>(index)]);
    // The row gets copies: a callback changed on the list reaches a row when that row is next
    // filled.
    row->onEquipmentItemClicked = onEquipmentItemClicked;
    row->onUnlockSlotsClicked = onUnlockSlotsClicked;
}

bool InventoryItemTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<InventoryItemWidget>(touch);
}
