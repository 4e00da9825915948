#pragma once
// Who starred an alliance shop item: a small scrolling list of the members'
// names in the order of the alliance's wish list, or one line saying that
// nobody did. It sits in the favourite command of the command widget or in
// the starred-members window, which differ in sizes and row layout.
// NewAllianceShopStaredMembersWindowWidget is that window: the item's picture,
// name and description above the list.
//
// Made by create() (null when init fails). GL thread only.

#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"
#include "ui/TableView.h"

namespace engine {
class Touch;
}

class NewAllianceShopStaredMembersWidget : public UIWidget, public engine::TableViewDataSource {
public:
    static constexpr const char* kCommandRowLayout = "new/league_main_01_shop14_1";
    static constexpr const char* kWindowRowLayout = "new/league_main_01_shop15_1";
    static constexpr const char* kNobodyKey = "135142";

    struct Member {
        int index = 0;
        std::string name;
    };

    using Container = int;
    static constexpr Container CONTAINER_COMMAND_WIDGET = 0;
    static constexpr Container CONTAINER_WINDOW_WIDGET = 1;

    static NewAllianceShopStaredMembersWidget* create();
    ~NewAllianceShopStaredMembersWidget() override;

    bool init() override;
    void updateStaredMembers(int itemId, Container where);
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem();
    void updateItem(engine::Widget* row, ssize_t idx);

    // The view and cell size of a container; 0 x 0 for another value.
    static engine::Size viewSizeOf(Container where);
    static engine::Size cellSizeOf(Container where);

    const std::vector<Member>& getMembers() const { return members; }
    engine::TableView* getTableView() const { return tableView; }

protected:
    NewAllianceShopStaredMembersWidget() = default;

private:
    std::vector<Member> members;
    Container container = CONTAINER_COMMAND_WIDGET;
    engine::TableView* tableView = nullptr;
};

class NewAllianceShopStaredMembersWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_Popup_window_05_1";

    static NewAllianceShopStaredMembersWindowWidget* create();
    ~NewAllianceShopStaredMembersWindowWidget() override;

    bool init() override;
    void updateStaredMembers(int itemId);
    // True when the tap closes the window: on its close button or outside it.
    bool isCanBeClosed(engine::Touch* touch);

    NewAllianceShopStaredMembersWidget* getStaredMembersWidget() const { return staredMembersWidget; }
    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    NewAllianceShopStaredMembersWindowWidget() = default;

private:
    NewAllianceShopStaredMembersWidget* staredMembersWidget = nullptr;
    engine::Widget* rootWidget = nullptr;
    WidgetPoolList pool;
};
