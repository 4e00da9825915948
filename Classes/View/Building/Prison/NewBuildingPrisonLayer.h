#pragma once
// The prison's part of the building screen: the lords held captive, newest
// capture first, each row with the lord's name, his owner, his state and a
// countdown with its bar; a held lord opens the captured lord screen, one on
// a march or at a tile moves the world map there. The list is asked for when
// the building is shown, with a spinner until its answer, its refusal or
// 30 s; an empty prison shows a notice under the building's tip.
//
// Made by the building screen's factory; GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class TableCell;
class TableView;
}  // namespace engine

class NewBuildingPrisonTableViewWidget : public UIWidget {
public:
    static constexpr const char* kRowLayout = "new/build_new_13_1";
    static constexpr float kHeight = 85;

    static NewBuildingPrisonTableViewWidget* create();
    ~NewBuildingPrisonTableViewWidget() override;

    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void updateCell(const std::string& captureUid);
    void initItem();
    void doUpdateCell();

    engine::Widget* getRowWidget() const { return rowWidget; }
    const std::string& getCaptureUid() const { return captureUid; }

protected:
    NewBuildingPrisonTableViewWidget() = default;

private:
    engine::Widget* rowWidget = nullptr;
    engine::Widget* timerPanel = nullptr;
    int frameCounter = 0;
    bool refreshAsked = false;
    std::string captureUid;
};

class NewBuildingPrisonTableViewLayer : public TableViewLayer {
public:
    static constexpr float kRowSpacing = 90;

    static NewBuildingPrisonTableViewLayer* create();
    ~NewBuildingPrisonTableViewLayer() override;

    bool init() override;
    // A tap on a row acts on its entry (the tap comes through the screen's chain).
    bool onClick(engine::Touch* touch) override;
    void updateTableView();
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    const std::vector<std::string>& getCaptureUids() const { return captureUids; }
    // The tap of a row by its index.
    void touchRow(ssize_t idx);

protected:
    NewBuildingPrisonTableViewLayer() = default;

private:
    std::vector<std::string> captureUids;
};

class NewBuildingPrisonLayer : public TouchChainMiddleLayer, public BuildingChildLayer {
public:
    static constexpr const char* kNoticeLayout = "new/font_new_01_1";

    static NewBuildingPrisonLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }
    ~NewBuildingPrisonLayer() override;

    bool onClick(engine::Touch* /*touch*/) override { return false; }
    bool init() override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }
    void refreshView();
    void initTableView();
    void onCaptureListUpdated(const engine::Notice& object);
    void onCaptureHeroReleased(const engine::Notice& object);
    void onCaptureHeroExecuted(const engine::Notice& object);

    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::Widget* getNoticeWidget() const { return noticeWidget; }
    NewBuildingPrisonTableViewLayer* getTable() const { return table; }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    bool isWaiting() const { return wait.isWaiting(); }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingPrisonLayer() = default;

private:
    engine::Widget* tipWidget = nullptr;
    engine::Widget* noticeWidget = nullptr;
    NewBuildingPrisonTableViewLayer* table = nullptr;
    RequestWait wait{RequestWait::Spinner::Centred};
    int buildingId = 0;
    float tipHeight = 0;
    WidgetPoolList pool;
};
