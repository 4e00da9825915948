#pragma once
// The watchtower's part of the building screen: under the tower's function
// text the marches coming at the player, each with what it is aimed at, the
// icon of its kind and, from watch level 4, a live countdown with a bar
// (else its arrival date). A march on the player's city opens its detail,
// any other moves the world map to its target. The list is asked for when
// the building is shown, with a spinner until its answer, its refusal or
// 30 s.
//
// Made by the building screen's factory; GL thread only.

#include <memory>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class TableCell;
class TableView;
}  // namespace engine

class MarchQueue;

class NewBuildingTowerTableViewWidget : public UIWidget {
public:
    static constexpr const char* kRowLayout = "new/build_new_26_1";
    static constexpr float kHeight = 110;
    // From this watch level on the rows count down.
    static constexpr int kCountdownLevel = 4;

    static NewBuildingTowerTableViewWidget* create();
    ~NewBuildingTowerTableViewWidget() override;

    bool init() override;
    void onExit() override;
    virtual void updatePerSecond(float seconds);
    void updateCell(int watchLevel, std::shared_ptr<MarchQueue> march);
    void updateProgress();
    void updateCountdownText();
    void initItem();

    engine::Widget* getRowWidget() const { return rowWidget; }
    const std::shared_ptr<MarchQueue>& getMarch() const { return march; }

protected:
    NewBuildingTowerTableViewWidget() = default;

private:
    bool counting() const;

    engine::Widget* rowWidget = nullptr;
    engine::Widget* countdownPanel = nullptr;
    int watchLevel = 0;
    std::shared_ptr<MarchQueue> march;
    bool refreshRequested = false;
};

class NewBuildingTowerTableViewLayer : public TableViewLayer {
public:
    static NewBuildingTowerTableViewLayer* create();
    ~NewBuildingTowerTableViewLayer() override;

    bool init() override;
    // A tap on a row acts on its entry (the tap comes through the screen's chain).
    bool onClick(engine::Touch* touch) override;
    void updateTableView(int watchLevel);
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;
    // The tap of a row by its index.
    void touchRow(ssize_t idx);

    const std::vector<std::shared_ptr<MarchQueue>>& getMarches() const { return marches; }
    int getWatchLevel() const { return watchLevel; }

protected:
    NewBuildingTowerTableViewLayer() = default;

private:
    int watchLevel = 0;
    std::vector<std::shared_ptr<MarchQueue>> marches;
};

class NewBuildingTowerLayer : public TouchChainMiddleLayer, public BuildingChildLayer {
public:
    static NewBuildingTowerLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }
    ~NewBuildingTowerLayer() override;

    bool init() override;
    bool onClick(engine::Touch* /*touch*/) override { return false; }
    bool isSelfRequesting() override { return wait.isWaiting(); }
    void updateBuilding(std::shared_ptr<Building> building) override;
    void onTowerDataUpdated(const engine::Notice& object);
    void refreshView();
    void initTableView();

    // The "para1" of the tower's level as a whole number; 0 when it is none.
    static int watchLevelOf(const Building& tower);

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    NewBuildingTowerTableViewLayer* getTable() const { return table; }
    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingTowerLayer() = default;

private:
    engine::Widget* headerWidget = nullptr;
    NewBuildingTowerTableViewLayer* table = nullptr;
    RequestWait wait{RequestWait::Spinner::Centred};
    int buildingId = 0;
    WidgetPoolList pool;
};
