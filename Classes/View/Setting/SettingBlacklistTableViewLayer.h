#pragma once
// The rows of the blacklist screen ("new/blacklist1_1", 105 high), in
// ascending entry id: portrait, "(short name)nickname", power and the
// release button "Button_c". A release ("db" with the one entry id) dims
// every button and turns a spinner on the tapped one until the blacklist
// changes, the release is refused or 30 s pass. GL thread only.

#include <memory>
#include <vector>

#include "View/RequestWait.h"
#include "View/TableViewLayer.h"

class BlacklistData;

class SettingBlacklistTableViewLayer : public TableViewLayer {
public:
    static constexpr const char* kRowLayout = "new/blacklist1_1";
    static constexpr float kRowHeight = 105;

    struct ItemInfo {
        bool loading = false;
        bool enabled = true;
        std::shared_ptr<BlacklistData> data;
    };

    static SettingBlacklistTableViewLayer* create();
    ~SettingBlacklistTableViewLayer() override;
    bool init() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;

    // The rows from the blacklist held, every button bright again.
    void updateTableView();
    void updateBacklistShowInfo(engine::Widget* row, const ItemInfo& item);
    // The row of the entry releasing (or none): every button dimmed, or the
    // reverse.
    void updateItemLoadingStatus(int entryId, bool loading);

    const std::vector<ItemInfo>& getItems() const { return items; }
    bool isReleasing() const { return release.isWaiting(); }

protected:
    SettingBlacklistTableViewLayer() = default;

private:
    std::vector<ItemInfo> items;
    // The rows show their own spinners.
    RequestWait release;
};
