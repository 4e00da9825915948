#pragma once
// The scrolling list of the running wars of one side of the player's
// alliance, one AllianceWarItemWidget per war in the order the alliance data
// holds them, closed by one more row that fills the view (and may offer the
// war hall's details). Every tenth frame the countdowns move on; a war found
// ended rebuilds the list and posts "ui_alliance_war_list_refresh" so that
// its screen asks again. A tap on a war opens its detail screen. Made by
// create() (null when init fails); its screen owns it. GL thread only.

#include <cstdint>
#include <vector>

#include "Data/Alliance/AllianceWarData.h"
#include "View/TableViewLayer.h"

class AllianceWarListTableViewLayer : public TableViewLayer {
public:
    static constexpr const char* kListRefresh = "ui_alliance_war_list_refresh";
    static constexpr float kCellHeight = 145;

    static AllianceWarListTableViewLayer* create();
    // For create() only.
    AllianceWarListTableViewLayer() = default;
    ~AllianceWarListTableViewLayer() override;

    bool init() override;
    void update(float delta) override;
    // The live rows in turn until one takes the tap.
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The wars of the side whose end is still ahead, then the closing row;
    // showMoreInfo gives the closing row its war hall button.
    void updateWars(WarTag tag, bool showMoreInfo);
    void setScrollEnabled(bool enabled);
    void updateWarItem(engine::Widget* row, int32_t index);
    void updateWarsProgress();
    void onWarItemClicked(int32_t warId);
    void onMoreInfoClicked();

    const std::vector<int32_t>& getWarIds() const { return warIds; }
    WarTag getWarTag() const { return warTag; }

private:
    WarTag warTag = WAR_TAG_ATTACK;
    std::vector<int32_t> warIds;
    int64_t frameCount = 0;
    bool showMoreInfo = true;
};
