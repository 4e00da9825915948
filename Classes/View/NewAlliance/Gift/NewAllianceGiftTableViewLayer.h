#pragma once
// The list of the alliance gift screen: every available gift, then settled
// gifts up to 20 rows, then the description row. A tap on an available gift
// claims it ("agr"), on a settled one clears it ("cag" mode 0); one request of
// each kind at a time, ended by its answer, an error answer or a 30 s
// time-out. The visible gifts are refreshed every tenth frame, so their time
// left stays current.
//
// Made by create() (null when init fails); a child of the gift screen. GL thread only.

#include <cstdint>
#include <vector>

#include "View/NewAlliance/Gift/NewAllianceGiftWidget.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class NewAllianceGiftTableViewLayer : public TableViewLayer {
public:
    static constexpr int kMaxRows = 20;

    static NewAllianceGiftTableViewLayer* create();
    NewAllianceGiftTableViewLayer() = default;
    ~NewAllianceGiftTableViewLayer() override;

    void update(float seconds) override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    void updateGifts();
    int numOfAvailableGifts() const;
    void updateGiftsInPlace();
    bool onGiftItemClicked(engine::Widget* panel, engine::Touch* touch);
    void onGetGiftReward(const engine::Notice& object);
    void onGiftListUpdated(const engine::Notice& object);
    void onGetGiftRewardError(const engine::Notice& object);

    const std::vector<AllianceGiftCellInfo>& getRows() const { return rows; }
    bool isClaimRequested() const { return claimWait.isWaiting(); }
    bool isCleanUpRequested() const { return cleanUpWait.isWaiting(); }

private:
    std::vector<AllianceGiftCellInfo> rows;
    int64_t frameCounter = 0;
    // A claim and a single clean-up: one of each at a time, shown by nothing.
    RequestWait claimWait;
    RequestWait cleanUpWait;
};
