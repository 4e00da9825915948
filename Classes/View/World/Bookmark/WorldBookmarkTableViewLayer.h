#pragma once
// The table of the bookmark list: the stored bookmarks of the chosen kinds,
// oldest first, one WorldBookmarkItemWidget per row, and the empty-list tip
// "300005" when none is listed. A row's delete asks first, its edit opens
// the list screen's bookmark window, its go-to moves the world map to the
// tile and closes the list. GL thread only.

#include <cstdint>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "Data/World/TileMapBookmark.h"
#include "View/LifeToken.h"
#include "View/TableViewLayer.h"

class WorldBookmarkLayer;

class WorldBookmarkTableViewLayer : public TableViewLayer {
public:
    static constexpr float kRowHeight = 160;
    // The height each row adds to the reported height.
    static constexpr float kReportedRowHeight = 145;

    static WorldBookmarkTableViewLayer* create();
    WorldBookmarkTableViewLayer() = default;
    ~WorldBookmarkTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    // Lists the stored bookmarks of those kinds, oldest first.
    void updateBookmark(const std::vector<TileMapBookmark::Type>& kinds);
    WorldBookmarkLayer* getBookmarkLayer();

    const std::vector<int64_t>& getBookmarkIds() const { return bookmarkIds; }
    const std::vector<TileMapBookmark::Type>& getFilterKinds() const { return filterKinds; }
    engine::Widget* getEmptyTip() const { return emptyTip; }

private:
    // The row's button hit: true when it took the tap.
    bool onRowClicked(engine::Widget* row, engine::Touch* touch);

    engine::Widget* emptyTip = nullptr;
    std::vector<TileMapBookmark::Type> filterKinds;
    std::vector<int64_t> bookmarkIds;
    WidgetPoolList tipPool;
    // Confirmations may be answered after the screen is gone.
    LifeToken life;
};
