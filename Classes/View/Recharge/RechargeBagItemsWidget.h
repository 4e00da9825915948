#pragma once
// The list of what a gift pack or a reward holds: one 56-point line per item,
// equipment, material, gem, resource or alliance gift (icon, name, count).
// The table view builds only the lines in view and reuses its cells; lines
// take no taps. Subclasses replace the line layout and its filling through
// createItem and updateItem. GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "ui/TableView.h"

class RewardContent;

class RechargeBagItemsWidget : public UIWidget, public engine::TableViewDataSource {
public:
    static constexpr const char* kRowLayout = "new/recharge_new04_1";
    static constexpr float kRowHeight = 56;

    // One line: kind (0 resource, 1 item, 2 material, 3 gem, 4 equipment,
    // 5 alliance gift), icon, name key, count, quality (0 when none).
    struct ItemInfo {
        int type = 0;
        std::string icon;
        std::string name;
        int count = 0;
        int quality = 0;
    };

    // Item-like lines in the reward's order (one per table that knows the
    // id), then the resources above 0; empty without a reward.
    static std::vector<ItemInfo> getItemInfosByReward(const std::shared_ptr<RewardContent>& reward);
    // The stored pack's reward lines, then its alliance gifts; empty for an
    // unknown pack.
    static std::vector<ItemInfo> getItemInfos(int giftBagId);

    static RechargeBagItemsWidget* create(const engine::Size& size);
    ~RechargeBagItemsWidget() override;

    using UIWidget::init;
    virtual bool init(const engine::Size& size);
    void updateBagItems(const std::vector<ItemInfo>& lines);
    void setScrollEnabled(bool enabled);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    virtual engine::Widget* createItem();
    virtual void updateItem(engine::Widget* row, ssize_t idx);

    const std::vector<ItemInfo>& getItems() const { return items; }
    engine::TableView* getTableView() const { return tableView; }

protected:
    RechargeBagItemsWidget() = default;

    std::vector<ItemInfo> items;
    engine::TableView* tableView = nullptr;
};
