#pragma once
// The entries of one ranking in rank order, each with its value shown as
// its category says (whole number, two decimals, or time from now). A tap
// on an entry opens the player's or the alliance's profile.
// GL thread only.

#include <string>
#include <vector>

#include "View/Rank/RankWidget.h"
#include "View/TableViewLayer.h"

class RankTableViewLayer : public TableViewLayer {
public:
    static RankTableViewLayer* create();
    bool init() override;

    // Nothing for a ranking type without a category.
    void updateRank(int tab, int type);
    void updateItem(RankWidget* row, ssize_t idx);
    void onItemClicked(int tab, const std::string& uid, const std::string& allianceId);

    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    const std::vector<RankWidget::RankInfo>& getRows() const { return rows; }

protected:
    RankTableViewLayer() = default;

private:
    std::vector<RankWidget::RankInfo> rows;
};
