#pragma once
// The list of the gem shop: the purchase-score rows (the weekly one while
// its window is open, the total one always), then every stored pack by
// group, each in the row kind of its type. A rich pack whose pictures or
// name are not on the device shows as a normal pack while they download
// ("ui_recharge_image_downloaded" when done). A row's "more" opens the
// score's or the pack's window; its buy starts the store purchase.
// GL thread only.

#include <vector>

#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/TableViewLayer.h"

class GiftBagData;

class RechargeItemsTableViewLayer : public TableViewLayer {
public:
    static constexpr const char* kImageDownloadedEvent = "ui_recharge_image_downloaded";

    static RechargeItemsTableViewLayer* create();
    bool init() override;

    // Rebuilds the rows from the stored packs and score, and reloads.
    void updateItems();
    // The row kind a pack shows as now; starts the download of a rich pack's
    // missing pictures.
    static RechargeContainerItemWidget::ItemType rowKind(const GiftBagData& pack);

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    void updateItem(RechargeContainerItemWidget* row, ssize_t idx);
    bool onClick(engine::Touch* touch) override;

    void onMoreClicked(const RechargeContainerItemWidget::ItemInfo& info);
    void onBuyClicked(int giftBagId);

    const std::vector<RechargeContainerItemWidget::ItemInfo>& getItems() const { return items; }
    const std::vector<float>& getHeights() const { return heights; }

protected:
    RechargeItemsTableViewLayer() = default;

private:
    std::vector<float> heights;
    std::vector<RechargeContainerItemWidget::ItemInfo> items;
};
