#pragma once
// The grave of a player in two tabs: the heroes the player executed and the
// player's own heroes executed by others, below the grave's function text.
// Serves the grave building's screen (the player's own grave) and the
// per-player grave screen. The list comes on request; the wait ends on the
// answer, its error or a time-out, and the view waits for its sprite sheet.
// GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "View/Building/BuildingChildLayer.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"

class AsyncImageLoader;
class NewBuildingGraveTableViewLayer;
namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class NewBuildingGraveLayer : public TouchChainMiddleLayer, public BuildingChildLayer {
public:
    static NewBuildingGraveLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~NewBuildingGraveLayer() override;

    bool init() override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    bool onClick(engine::Touch* touch) override;

    void setUserId(const std::string& id) { userId = id; }
    std::string getTargetUserId() const;
    void setTopBorder(float top);
    void onGraveDataUpdated();
    void refreshView();
    void initTableView();
    void showExecuteLayer();
    void showBekilledLayer();
    void onResourceLoaded();

    bool isRequesting() override { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::Button* getExecutedTab() const { return executedTab; }
    engine::Button* getFallenTab() const { return fallenTab; }
    engine::Widget* getEmptyWidget() const { return emptyWidget; }
    engine::Widget* getDescWidget() const { return descWidget; }
    engine::Widget* getTabsWidget() const { return tabsWidget; }
    NewBuildingGraveTableViewLayer* getList() const { return list; }
    bool areImagesLoaded() const { return imagesLoaded; }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    NewBuildingGraveLayer() = default;

    // The tab's list or its empty text.
    void showTab(bool executed);

    engine::Widget* descWidget = nullptr;
    engine::Widget* tabsWidget = nullptr;
    engine::Widget* emptyWidget = nullptr;
    engine::Button* executedTab = nullptr;
    engine::Button* fallenTab = nullptr;
    NewBuildingGraveTableViewLayer* list = nullptr;
    int buildingId = 0;
    std::string userId;
    std::vector<std::shared_ptr<AsyncImageLoader>> imageLoaders;
    bool imagesLoaded = false;
    RequestWait wait{RequestWait::Spinner::Centred};
};
