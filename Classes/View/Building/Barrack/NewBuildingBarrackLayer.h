#pragma once
// The barracks' own part of the building screen: every unit kind the player
// holds a record for (locked, short of resources or ready), the training
// chooser of a tapped kind, and while an order runs its bar with the time
// left, progress, speed-up and cancel. An order whose time is up is collected
// ("stc") under a spinner; a cancel ("cst") spins on its button. An answer
// ("ui_soldier_data_updated") ends the wait; so do an error answer, a
// refusal, a collection given back and the time-out, which give the cancel
// button back; a failed collection is sent again only after the time-out.
// The bar and that wait are a TroopQueueBar's.
//
// Made by the child-layer factory (type 100400). GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Building/Barrack/TroopQueueBar.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/ScrollLayer.h"

namespace engine {
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class AsyncImageLoader;
class BarrackData;
class TrainingSelectLayer;

class NewBuildingBarrackLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static constexpr int kTypeId = 100400;
    static constexpr int kChooserTag = 99998;
    static constexpr int kChooserZOrder = 500;
    static constexpr float kBottomBorder = 150;
    static constexpr float kQueueBarHeight = 60;
    static constexpr float kTitleHeight = 40;
    static constexpr float kCellWidth = 152;
    static constexpr float kCellLeft = 20;
    static constexpr float kRowHeight = 240;
    static constexpr int kColumns = 4;

    static constexpr const char* kTitleLayout = "new/army_build_new_5_1";
    static constexpr const char* kQueueBarLayout = "new/army_build_new_4_1";
    static constexpr const char* kCellLayout = "new/army_build_new_3_1";
    static constexpr const char* kSheetImage = "plist/arm-0.pvr.ccz";
    static constexpr const char* kSheetFrames = "plist/arm-0.plist";

    static NewBuildingBarrackLayer* create();
    // The factory's creator.
    static BuildingChildLayer* createChild();
    ~NewBuildingBarrackLayer() override;

    bool init() override;
    void onExit() override;
    void update(float seconds) override;
    void onShow() override;
    void onHide() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    void onSoldierDataUpdated();
    void tryLoadingPlist();
    void loadingResourceFinished(engine::Texture* texture);
    void refreshUI();
    void initSoldierData();
    bool isSoldiersTraining() const;
    void highlightSoldierItem(int index);
    void unhighlightAll();
    void showTrainingSelectLayer(std::shared_ptr<BarrackData> data);
    void hideTrainingSelectLayer();
    void refreshTrainingSelectLayer();
    void updateProgressBar();

    // The list order key of a unit id: (id mod 10) * 10000 + id div 10.
    static int listKey(int unitId);

    engine::Widget* getListTitleWidget() const { return listTitleWidget; }
    engine::Widget* getQueueBarWidget() const { return queueBar.widget(); }
    const std::vector<engine::Widget*>& getSoldierItems() const { return soldierItems; }
    const std::vector<std::shared_ptr<BarrackData>>& getBarrackDatas() const { return barrackDatas; }
    bool isLoadingPlist() const { return loadingPlist; }
    bool isWaitingResponse() const { return queueBar.isWaiting(); }
    engine::Sprite* getWaitingSprite() const { return queueBar.spinner(); }
    TrainingSelectLayer* getTrainingSelectLayer() const;
    float getContentHeight() const { return actualHeight; }

protected:
    NewBuildingBarrackLayer() = default;

private:
    // The scroll area for the top border; L, the visible list height.
    float layoutScrollArea(float top);
    TroopQueueBar::Setup queueBarSetup();

    engine::Widget* listTitleWidget = nullptr;
    std::vector<engine::Widget*> soldierItems;
    std::vector<std::shared_ptr<BarrackData>> barrackDatas;
    bool loadingPlist = false;
    std::shared_ptr<AsyncImageLoader> plistLoader;
    WidgetPoolList pool;
    // The running order's bar; it keeps the screen's wait ("stc", "cst").
    TroopQueueBar queueBar{queueBarSetup()};
};
