#pragma once
// The speed-up chooser's list: for a building queue the free-finish row at
// index 0, then one row per speed-up item that fits the queue kind. It
// remembers a request started by any row ("ui_boost_started") until it is
// filled again, so that rows made later by scrolling wait too.
//
// Made by create(); the chooser owns it as a child and a node of its touch
// chain. GL thread only.

#include <memory>
#include <vector>

#include "View/TableViewLayer.h"
#include "base/Value.h"

class IQueue;

class BoostTableViewLayer : public TableViewLayer {
public:
    static BoostTableViewLayer* create();
    BoostTableViewLayer() = default;
    ~BoostTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;
    // A row whose cell waits for reuse forgets its item, so that only the
    // rows shown answer a purchase.
    void tableCellWillRecycle(engine::TableView* table, engine::TableCell* cell) override;

    // Lists the kind's items afresh and forgets a started request.
    void updateTableView(std::shared_ptr<IQueue> shown, int type);
    // Reloads the rows and keeps the ones in view in place.
    void refreshTableView();
    void onBoostStarted(const engine::ValueMap* started);

    const std::vector<int>& getItemIds() const { return itemIds; }
    bool isBoostStarted() const { return boostStarted; }
    int getStartedItemId() const { return startedItemId; }

protected:

    std::vector<int> itemIds;
    std::shared_ptr<IQueue> queue;
    int queueType = 1;
    int startedItemId = -1;
    bool boostStarted = false;
};
