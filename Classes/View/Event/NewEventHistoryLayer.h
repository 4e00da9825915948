#pragma once
// The results of past events of one type: a description, and for every past
// event whose headquarters level range fits the player a title row with its
// dates, followed by its rankings (for the kingdom event kingdoms, alliances
// and players under headings). updateHistoryLayer asks for them ("geh")
// behind a spinner; the wait ends on the answer, on the refusal of that
// request or after 30 s, so a later showing asks again. A ranking row opens
// the rank reward window of its past event.
//
// Made by create() (null when init fails); the event screen owns it. GL
// thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "base/Value.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

struct HistoryItemInfo {
    // The kinds of row.
    enum Kind : int { kText = 0, kTitle = 1, kKingdom = 2, kAlliance = 3, kPlayer = 4 };
    int kind = kText;
    std::string textKey;
    int64_t startTime = 0;
    int64_t endTime = 0;
    engine::ValueMap data;
    int historyId = 0;
    int eventType = 0;
    std::string level;
};

class NewEventHistoryTableViewWidget : public UIWidget {
public:
    static NewEventHistoryTableViewWidget* create();
    ~NewEventHistoryTableViewWidget() override;
    bool init() override;
    void onExit() override;

    void updateCell(const HistoryItemInfo& info);
    void initDesc();
    void initTitle();
    void initTitleWithText();
    void initItem();
    void initKingdomItem();
    void updateDesc();
    void updateTitle();
    void updateTitleWithText();
    void updateItem();
    void updateKingdomItem();
    void doUpdateTitle(engine::Widget* widget);
    void doUpdateKingdomRank(engine::Widget* widget, int rank);
    virtual bool onClick(engine::Touch* touch);

    // "(" + short name + ")" + name, or the name alone.
    static std::string displayName(const engine::ValueMap& entry);

    engine::Widget* getDesc() const { return desc; }
    engine::Widget* getTitle() const { return title; }
    engine::Widget* getItem() const { return item; }
    const HistoryItemInfo& getInfo() const { return info; }

protected:
    NewEventHistoryTableViewWidget() = default;

private:
    void load(engine::Widget*& slot, const char* layout, bool rowSized);
    // A reused row shows only the layout of its own kind.
    void keepOnly(engine::Widget*& slot);

    engine::Widget* desc = nullptr;
    engine::Widget* title = nullptr;
    engine::Widget* item = nullptr;
    HistoryItemInfo info;
};

class NewEventHistoryTableViewLayer : public TableViewLayer {
public:
    static NewEventHistoryTableViewLayer* create();
    ~NewEventHistoryTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    void updateTableView(int type);
    void initHistoryDatas();
    const std::vector<HistoryItemInfo>& getRows() const { return rows; }

protected:
    NewEventHistoryTableViewLayer() = default;

private:
    int eventType = 0;
    std::vector<HistoryItemInfo> rows;
};

class NewEventHistoryLayer : public TouchChainMiddleLayer {
public:
    static NewEventHistoryLayer* create();
    ~NewEventHistoryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateHistoryLayer(int type);
    void onEventHistoryUpdated(const engine::Notice& object);
    void refreshView();
    void initTableView();

    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    NewEventHistoryTableViewLayer* getTable() const { return table; }

protected:
    NewEventHistoryLayer() = default;

private:
    NewEventHistoryTableViewLayer* table = nullptr;
    RequestWait wait{RequestWait::Spinner::Centred};
    int eventType = 0;
};
