#pragma once
// The equipment bag: rows of four slots up to the player's bag limit, the
// owned pieces first and empty slots after them, then three locked rows that
// lead to the purchase of more slots.
// - InventoryItemWidget: one row, a slot row (four equipment cells) or a
//   locked row; it switches between them as the table reuses it.
// - InventoryItemTableViewLayer: the table; it owns the piece records the
//   rows point into and rebuilds both on every updateEquipments.
//
// Each is made by create() (null when init fails). GL thread only.

#include <functional>
#include <vector>

#include "View/Building/NewIronSmith/EquipmentItemWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "View/TableViewLayer.h"
#include "View/Widget/UIWidget.h"

class InventoryItemWidget : public UIWidget {
public:
    struct ItemInfo {
        int type = 0;  // 0 slot row, 1 locked row
        std::vector<EquipmentItemWidget::Info*> infos;
    };
    static constexpr int kSlotRow = 0;
    static constexpr int kLockedRow = 1;
    static constexpr float kSlotRowHeight = 160;
    static constexpr float kLockedRowHeight = 88;
    static const ItemInfo LOCKED_ITEM_INFO;
    using SlotRow = ItemsContainerWidget<EquipmentItemWidget>;

    static InventoryItemWidget* create();
    ~InventoryItemWidget() override;

    bool init() override;
    void onExit() override;
    void updateItem(const ItemInfo& info);
    bool onClick(engine::Touch* touch);
    void onItemClicked(EquipmentItemWidget* cell);
    void recycleLockedItem();
    static float getHeight(const ItemInfo& info);

    SlotRow* getSlotRow() const { return slotRow; }
    engine::Widget* getLockedWidget() const { return lockedWidget; }

    std::function<void(EquipmentItemWidget*)> onEquipmentItemClicked = [](EquipmentItemWidget*) {};
    std::function<void()> onUnlockSlotsClicked = [] {};

protected:
    InventoryItemWidget() = default;

    engine::Widget* lockedWidget = nullptr;
    SlotRow* slotRow = nullptr;
};

class InventoryItemTableViewLayer : public TableViewLayer {
public:
    static constexpr int kLockedRows = 3;

    static InventoryItemTableViewLayer* create();
    ~InventoryItemTableViewLayer() override;

    bool init() override;
    void updateEquipments();
    void setScrollEnabled(bool enabled);
    bool isScrollEnabled() const { return scrollEnabled; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void updateItem(InventoryItemWidget* row, int index);
    bool onClick(engine::Touch* touch) override;
    void updateTableViewStatus(float elapsed) override;

    const std::vector<EquipmentItemWidget::Info>& getEquipmentInfos() const { return equipmentInfos; }
    const std::vector<InventoryItemWidget::ItemInfo>& getRows() const { return rows; }

    std::function<void(EquipmentItemWidget*)> onEquipmentItemClicked = [](EquipmentItemWidget*) {};
    std::function<void()> onUnlockSlotsClicked = [] {};

protected:
    InventoryItemTableViewLayer() = default;

    std::vector<EquipmentItemWidget::Info> equipmentInfos;
    std::vector<InventoryItemWidget::ItemInfo> rows;
    // The empty slots point here: a writable copy of the shared empty record.
    EquipmentItemWidget::Info emptySlot = EquipmentItemWidget::EMPTY_INFO;
    bool scrollEnabled = true;
};
