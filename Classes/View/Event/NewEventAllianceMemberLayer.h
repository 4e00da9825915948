#pragma once
// The scores of the player's alliance members in the alliance event or the
// kingdom event: it asks for them ("gaaed", or "gkead" for the kingdom event)
// behind a spinner that ends on the answer, the refusal or after 30 s, then
// lists one row per member in the order received (rank badge, name as
// written, score at 64 bits). A row's button opens the member's dialog.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include <vector>

#include "Constants/ui/widget_util.h"
#include "Data/Event/EventMemberScore.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Widget;
}

// One member's row.
class NewEventAllianceMemberTableWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/event_new_13_1";

    static NewEventAllianceMemberTableWidget* create();
    ~NewEventAllianceMemberTableWidget() override;
    bool init() override;
    void onExit() override;

    void updateCell(const EventMemberScore& member);
    void initItem();
    virtual bool onClick(engine::Touch* touch);

    engine::Widget* getRow() const { return row; }
    const EventMemberScore& getMember() const { return member; }

protected:
    NewEventAllianceMemberTableWidget() = default;

private:
    engine::Widget* row = nullptr;
    EventMemberScore member;
};

class NewEventAllianceMemberTableViewLayer : public TableViewLayer {
public:
    static constexpr float kRowHeight = 80;

    static NewEventAllianceMemberTableViewLayer* create();
    ~NewEventAllianceMemberTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    void updateTableView(int type);
    // The member rows of the type: the kingdom event's list for type 3.
    static std::vector<EventMemberScore> membersOf(int type);

protected:
    NewEventAllianceMemberTableViewLayer() = default;

private:
    int eventType = 0;
};

class NewEventAllianceMemberLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1570;

    static NewEventAllianceMemberLayer* create();
    ~NewEventAllianceMemberLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateAllianceMember(int type);
    void onAllianceMemberDataUpdated(const engine::Notice& object);
    void refreshUI();
    void initTableView();

    int getEventType() const { return eventType; }
    engine::Widget* getTitleBar() const { return titleBar; }
    engine::Widget* getFrame() const { return frame; }
    NewEventAllianceMemberTableViewLayer* getTable() const { return table; }

protected:
    NewEventAllianceMemberLayer() = default;

private:
    WidgetPoolList pool;
    engine::Widget* titleBar = nullptr;
    engine::Widget* frame = nullptr;
    NewEventAllianceMemberTableViewLayer* table = nullptr;
    int eventType = 0;
};
