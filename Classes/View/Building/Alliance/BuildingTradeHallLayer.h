#pragma once
// The trade hall's child layer. In an alliance: the other members, sorted by
// name, each with portrait, rank, name and a resource-help button; every
// refresh asks the game server for the member list ("gaml") once at a time,
// with a turning spinner over a dark mask until the list arrives, an error
// answer comes or 30 s pass. Outside an alliance: the join-alliance window
// (or, with the new join flow, the recommended-alliance flow). GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "View/Building/Alliance/AllianceHallFrame.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/TableViewLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

class AllianceMember;
class JoinAllianceWindowWidget;
namespace engine {
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine

// One row of the member list, "new/build_new_24_1", 640 x 80.
class BuildingTradeHallItemWidget : public UIWidget {
public:
    static BuildingTradeHallItemWidget* create();
    ~BuildingTradeHallItemWidget() override;

    bool init() override;
    void initItem();
    void updateItem(const std::shared_ptr<AllianceMember>& member);
    void updateItem(engine::Widget* widget, const std::shared_ptr<AllianceMember>& member);
    engine::Widget* getRoot() const { return root; }

protected:
    engine::Widget* root = nullptr;
};

class BuildingTradeHallLayer : public TableViewLayer, public BuildingChildLayer {
public:
    // A resource-help tap opens the caravan screen for the member through the
    // world controller's checks.

    static BuildingTradeHallLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~BuildingTradeHallLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The join window may reach beyond the table's area: its taps count there too.
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void onMemberListUpdated(const engine::Notice& object);
    void doUpdateMembers();

    const std::vector<std::shared_ptr<AllianceMember>>& getMembers() const { return members; }
    JoinAllianceWindowWidget* getJoinWindow() const { return frame.getJoinWindow(); }
    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::ColorLayer* getMaskLayer() const { return frame.getMaskLayer(); }
    engine::Sprite* getSpinner() const { return frame.getSpinner(); }
    bool isWaiting() const { return frame.isWaiting(); }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    BuildingTradeHallLayer() = default;

    std::vector<std::shared_ptr<AllianceMember>> members;
    engine::Widget* tipWidget = nullptr;
    // The join window, the spinner, the mask and the wait.
    AllianceHallFrame frame{this};
};
