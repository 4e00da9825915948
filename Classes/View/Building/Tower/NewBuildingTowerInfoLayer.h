#pragma once
// One march coming at the player's city, as the watchtower can tell it: by
// the tower's watch level, from the march's kind up to the sender, his
// alliance, the arrival countdown, the hero, troop totals and kinds (rounded
// below level 9), the sender's technologies and a counter-attack button.
// Counts down every second and closes itself when the march arrives.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"

class MarchQueue;

namespace engine {
class Widget;
}

class NewBuildingTowerInfoLayer : public ScrollLayer {
public:
    struct TroopInfo {
        int id = 0;
        std::string name;
        int64_t count = 0;
    };
    struct ScienceInfo {
        int id = 0;
        std::string name;
        std::string icon;
        int level = 0;
        int maxLevel = 0;
    };

    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kDetailLayout = "new/build_new_25_1";
    static constexpr float titleHeight = 50;
    static constexpr float itemHeight = 40;
    static constexpr float kScienceRowHeight = 210;
    static constexpr int kScienceRowTag = 300288;

    static NewBuildingTowerInfoLayer* create();
    ~NewBuildingTowerInfoLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    virtual void updatePerSecond(float dt);

    void updateInfo(int level, std::shared_ptr<MarchQueue> incoming);
    engine::Widget* getCopyWidget(engine::Widget* source);
    void initTroopsInfo();
    void initSciencesInfo();
    void updateNickname();
    void updateAllianceInfo();
    void updateCoordinate();
    void updateMarchType();
    void updateArrivingTime();
    void updateHeroInfo();
    void updateTroopsInfo();
    void updateTroopsDetailInfo();
    void updateTechInfo();
    void updateRebound();
    void updateCountdownText();
    void updateProgress();
    void closeSelf4CountdownEnd();

    // A count as the tower shows it below level 9.
    static int64_t approximate(int64_t count, float seed);

    int getWatchLevel() const { return watchLevel; }
    const std::shared_ptr<MarchQueue>& getMarch() const { return march; }
    engine::Widget* getDetailWidget() const { return detailWidget; }
    // The rows shown, from the top: each row's widget.
    const std::vector<engine::Widget*>& getShownRows() const { return shownRows; }
    float getCursor() const { return cursor; }
    const std::vector<TroopInfo>& getTroops() const { return troops; }
    const std::vector<ScienceInfo>& getSciences() const { return sciences; }

protected:
    NewBuildingTowerInfoLayer() = default;

    int watchLevel = 0;
    std::shared_ptr<MarchQueue> march;

private:
    // Lowers the cursor by the row's height and shows the row there.
    void place(engine::Widget* row, float height);
    engine::Widget* textRow(const std::string& text);

    engine::Widget* rootWidget = nullptr;
    engine::Widget* detailWidget = nullptr;
    engine::Widget* textTemplate = nullptr;
    engine::Widget* marchTypePanel = nullptr;
    engine::Widget* countdownPanel = nullptr;
    engine::Widget* heroPanel = nullptr;
    engine::Widget* troopTemplate = nullptr;
    engine::Widget* techTitlePanel = nullptr;
    engine::Widget* techRowPanel = nullptr;
    engine::Widget* reboundPanel = nullptr;
    engine::Widget* reboundButton = nullptr;
    int marchId = 0;
    float cursor = 0;
    std::vector<TroopInfo> troops;
    std::vector<ScienceInfo> sciences;
    std::vector<engine::Widget*> shownRows;
    WidgetPoolList pool;
};
