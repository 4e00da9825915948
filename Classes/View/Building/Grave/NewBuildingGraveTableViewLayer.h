#pragma once
// The grave's table of rows over one shared list of grave records.
// GL thread only.

#include <memory>
#include <vector>

#include "View/TableViewLayer.h"

class GraveData;

class NewBuildingGraveTableViewLayer : public TableViewLayer {
public:
    using GraveList = std::vector<std::shared_ptr<GraveData>>;
    static constexpr float kCellHeight = 105;

    static NewBuildingGraveTableViewLayer* create();
    NewBuildingGraveTableViewLayer() = default;
    ~NewBuildingGraveTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    // A null list changes nothing.
    void updateTableView(const std::shared_ptr<GraveList>& shown);
    const std::shared_ptr<GraveList>& getList() const { return list; }

private:
    std::shared_ptr<GraveList> list;
};
