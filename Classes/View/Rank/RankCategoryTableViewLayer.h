#pragma once
// The leaderboard categories of one tab in their order, each with its first
// place. A tap on a category opens its ranking. GL thread only.

#include <string>
#include <vector>

#include "View/Rank/RankCategoryWidget.h"
#include "View/TableViewLayer.h"

class RankCategoryTableViewLayer : public TableViewLayer {
public:
    static RankCategoryTableViewLayer* create();
    bool init() override;

    void updateCategory(int tab);
    void updateItem(RankCategoryWidget* row, ssize_t idx);
    void onItemClicked(int type, const std::string& nameKey);

    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    const std::vector<RankCategoryWidget::CategoryInfo>& getRows() const { return rows; }
    int getTab() const { return tab; }

protected:
    RankCategoryTableViewLayer() = default;

private:
    std::vector<RankCategoryWidget::CategoryInfo> rows;
    int tab = 0;
};
