#pragma once
// The list of the alliance help screen: page 0 of the alliance's help
// requests, the player's own first and the others in the server's order, one
// NewAllianceHelpWidget per request. A tap on a row's help button helps that
// request; one help is out at a time, and its wait ends on the answer, a
// refusal or after 30 s.
//
// Made by create() (null when init fails); the help screen owns it. GL thread
// only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class AllianceHelpData;

namespace engine {
class Sprite;
}

class NewAllianceHelpTableViewLayer : public TableViewLayer {
public:
    static constexpr float kCellHeight = 125;
    static constexpr float kBottomBorder = 255;

    static NewAllianceHelpTableViewLayer* create();
    NewAllianceHelpTableViewLayer() = default;
    ~NewAllianceHelpTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    // Rebuilds the rows from the help page data and reloads the table.
    void updateHelp();
    void onHelpUpdated(const engine::Notice& object);

    const std::vector<std::shared_ptr<AllianceHelpData>>& getRows() const { return rows; }
    engine::Widget* getEmptyTip() const { return emptyTip; }
    engine::Sprite* getHelpWaitingSprite() const { return helpWait.getSpinner(); }
    bool isHelpRequesting() const { return helpWait.isWaiting(); }

private:

    std::vector<std::shared_ptr<AllianceHelpData>> rows;
    engine::Widget* emptyTip = nullptr;
    // One help at a time, under a turning frame at half scale on the row's button.
    RequestWait helpWait{RequestWait::Spinner::Halved};
    WidgetPoolList pool;
};
