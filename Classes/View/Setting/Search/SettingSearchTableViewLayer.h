#pragma once
// The two result lists of the search screen. Both show the rows only while
// the tab's text field holds text, and the tip "135113" with the keyword
// when a search found nothing; they refresh on their answer. The player list
// shows the mail store's search results (rows of 135), the alliance list
// page 0 of the alliance search pages (rows of 210). GL thread only.

#include <cstdint>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

namespace engine {
class TextField;
}
class SettingSearchLayer;

class SettingSearchTableViewLayer : public TableViewLayer {
public:
    ~SettingSearchTableViewLayer() override;
    bool onClick(engine::Touch* touch) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Stores the count, shows the empty tip for a keyword without results,
    // sets the top border and reloads.
    void resetTableViewLayer(int32_t rows, int32_t top);
    SettingSearchLayer* getSearchLayer() const;

    const std::string& getKeyword() const { return keyword; }
    int32_t getRowCount() const { return rowCount; }
    engine::Widget* getEmptyTip() const { return emptyTip; }

protected:
    SettingSearchTableViewLayer() = default;
    bool setUp(float cellHeightValue, const char* answer);
    // Rows from the results held, none while the field is empty.
    void resetList();

    virtual int32_t resultCount() const = 0;
    virtual engine::TextField* textField() const = 0;
    virtual float widgetHeight() const = 0;

    int32_t rowCount = 0;
    std::string keyword;
    engine::Widget* emptyTip = nullptr;
    WidgetPoolList pool;
};

class SettingSearchUserTableViewLayer : public SettingSearchTableViewLayer {
public:
    static SettingSearchUserTableViewLayer* create();
    bool init() override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    void showUserList();
    void showUserList(const std::string& searched);
    void onUserListUpdate(const engine::Notice& object);
    void resetUserList() { resetList(); }

protected:
    SettingSearchUserTableViewLayer() = default;
    int32_t resultCount() const override;
    engine::TextField* textField() const override;
    float widgetHeight() const override;
};

class SettingSearchAllianceTableViewLayer : public SettingSearchTableViewLayer {
public:
    static SettingSearchAllianceTableViewLayer* create();
    bool init() override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    void showAllianceList();
    void showAllianceList(const std::string& searched);
    void onAllianceListUpdate(const engine::Notice& object);
    void resetAllianceList() { resetList(); }

protected:
    SettingSearchAllianceTableViewLayer() = default;
    int32_t resultCount() const override;
    engine::TextField* textField() const override;
    float widgetHeight() const override;
};
