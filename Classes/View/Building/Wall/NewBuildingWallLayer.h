#pragma once
// The wall's own part of the building screen: the running trap batch (kind,
// count, time left, progress, speed-up, cancel), the traps owned against what
// the walls hold, and every trap kind the player holds a record for (locked,
// short of resources or ready), whose card opens the trap chooser. A batch
// whose time is up is collected ("ttc") under a spinner; a cancel ("ctt")
// spins on its button. The next "ui_trap_data_updated" ends the wait; so do
// an error answer, a refusal, a collection given back and the time-out, and
// a failed collection goes again only after the time-out. The bar and that
// wait are a TroopQueueBar's.
//
// The content height counts every row, the last one too when not full; a
// capacity of 0 shows an empty bar, full when traps are owned; no count shown
// is below 0. Made by the child-layer factory (type 101700). GL thread only.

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
class TrapData;
class TrapSelectLayer;

class NewBuildingWallLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static constexpr int kTypeId = 101700;
    static constexpr int kChooserTag = 99998;
    static constexpr int kChooserZOrder = 500;
    static constexpr float kBottomBorder = 150;
    static constexpr float kQueueBarHeight = 60;
    static constexpr float kCapacityHeight = 95;
    static constexpr float kHeaderHeight = 40;
    static constexpr float kRowHeight = 240;

    static constexpr const char* kCapacityLayout = "new/army_build_new_6_1";
    static constexpr const char* kHeaderLayout = "new/army_build_new_5_1";
    static constexpr const char* kQueueBarLayout = "new/army_build_new_4_1";
    static constexpr const char* kCardLayout = "new/army_build_new_3_1";

    static NewBuildingWallLayer* create();
    static BuildingChildLayer* createChild();
    ~NewBuildingWallLayer() override;

    bool init() override;
    void onExit() override;
    void update(float seconds) override;
    void onShow() override;
    void onHide() override;
    bool onClick(engine::Touch* touch) override;
    void updateBuilding(std::shared_ptr<Building> building) override;

    void refreshUI();
    void tryLoadingPlist();
    void loadingResourceFinished(engine::Texture* texture);
    void initTrapData();
    bool isTrapTraining() const;
    void onTrapDataUpdated();
    void showTrapSelectLayer(std::shared_ptr<TrapData> record);
    void hideTrapSelectLayer();
    void refreshTrapSelectLayer();
    void highlightItem(int index);
    void unhighlightAll();
    void updateProgressBar();

    // The percent of the capacity bar: 0 to 100, defined for a capacity of 0.
    static float capacityPercent(int owned, int capacity);
    // Rows of n cards: the first alone, then three to a row.
    static int rowCount(int cards);

    engine::Widget* getCapacityBar() const { return capacityBar; }
    engine::Widget* getHeaderWidget() const { return headerWidget; }
    engine::Widget* getQueueBar() const { return queueBar.widget(); }
    const std::vector<engine::Widget*>& getItemWidgets() const { return itemWidgets; }
    const std::vector<std::shared_ptr<TrapData>>& getTrapList() const { return trapList; }
    bool isWaiting() const { return queueBar.isWaiting(); }
    engine::Sprite* getRequestingSprite() const { return queueBar.spinner(); }
    TrapSelectLayer* getTrapSelectLayer() const;
    float getContentHeight() const { return actualHeight; }

protected:
    NewBuildingWallLayer() = default;

private:
    float layoutScrollArea(float top);
    TroopQueueBar::Setup queueBarSetup();

    engine::Widget* capacityBar = nullptr;
    engine::Widget* headerWidget = nullptr;
    std::vector<engine::Widget*> itemWidgets;
    std::vector<std::shared_ptr<TrapData>> trapList;
    bool loadingResources = false;
    std::shared_ptr<AsyncImageLoader> imageLoader;
    WidgetPoolList pool;
    // The running batch's bar; it keeps the screen's wait ("ttc", "ctt").
    TroopQueueBar queueBar{queueBarSetup()};
};
