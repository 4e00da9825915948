#pragma once
// What the blacklist screen and the blacklist search share: the frame and the
// two-tab bar (players, alliances), the switch between the two lists and the
// table of blacklist rows. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/TableViewLayer.h"

namespace engine {
class Node;
class Touch;
class Widget;
}  // namespace engine

class AllianceBlacklistItemWidget;
class TouchChainMiddleLayer;

namespace alliance_blacklist {

constexpr const char* kFrameLayout = "new/general_4_1";
constexpr const char* kTabBarLayout = "new/league_main_07_league_war01_1";
constexpr float kTabBarOffset = 100;

// The tab bar's widgets.
struct Tabs {
    static constexpr const char* kPlayers = "Panel_10";
    static constexpr const char* kAlliances = "Panel_11";
    static constexpr const char* kSelected = "Image_5";    // marks the selected tab
    static constexpr const char* kUnselected = "Image_6";
    static constexpr const char* kPlayersTitle = "Label_14";
    static constexpr const char* kAlliancesTitle = "Label_16";
};

// The frame (the screen's size) and the tab bar under the top bar, its two
// titles set and its badges hidden.
void buildFrame(engine::Node* screen, WidgetPoolList* pool, engine::Widget*& frame, engine::Widget*& tabBar);
// Marks the players tab (first) or the alliances tab as selected.
void markTab(engine::Widget* tabBar, bool players);
// Shows the list and hides the other one, when there is one.
void showList(TouchChainNode* shown, TouchChainNode* hidden);
// A new list placed on the screen: bottom left, the given height, local
// z-order and priority, in the screen's touch chain.
void placeList(TouchChainMiddleLayer* screen, TouchChainNode* list, float height, int order);

}  // namespace alliance_blacklist

// The table of blacklist rows both screens show: rows of 100 points as wide
// as the list, the empty-list tip "131501", and taps passed to the rows.
class AllianceBlacklistTableBase : public TableViewLayer {
public:
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;
    bool onClick(engine::Touch* touch) override;

    int32_t getMode() const { return mode; }
    int32_t getRowCount() const { return rowCount; }
    engine::Widget* getEmptyTip() const { return emptyTip; }

protected:
    // The table between the given top border and 150 at the bottom.
    bool setUpTable(float top);
    // The cell of the index with its row placed and its callback cleared;
    // the row through the pointer (null when none could be made).
    engine::TableCell* rowCell(engine::TableView* table, ssize_t index, AllianceBlacklistItemWidget** row);

    int32_t mode = 0;
    int32_t rowCount = 0;
    engine::Widget* emptyTip = nullptr;
    WidgetPoolList pool;
};
