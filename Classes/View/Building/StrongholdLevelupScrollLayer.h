#pragma once
// What a stronghold level brings, as a scrolled list of 40-point rows: the
// reward items, the buildings the level unlocks (or a line saying it unlocks
// none) and the reward resources, each under its title. A host sets the
// borders, adds the list and passes the level with its reward.
//
// GL thread only.

#include <memory>
#include <vector>

#include "View/ScrollLayer.h"

class RewardContent;

namespace engine {
class Widget;
}

class StrongholdLevelupScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/Popup_window_new_06_1";
    static constexpr float kRowHeight = 40;
    static constexpr int kStrongholdType = 100000;

    static StrongholdLevelupScrollLayer* create();
    ~StrongholdLevelupScrollLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void setBorders(int top, int bottom);
    void updateScrollLayer(int level, std::shared_ptr<RewardContent> reward);
    void refreshUI();
    void clearItems();
    engine::Widget* getItem();
    engine::Widget* getTitle();
    engine::Widget* getCityItem();
    engine::Widget* getCityNone();

    const std::vector<engine::Widget*>& getRows() const { return rows; }
    float getRowCursor() const { return rowCursor; }

protected:
    StrongholdLevelupScrollLayer() = default;

private:
    engine::Widget* addRow(const char* panel);

    int level = 0;
    std::shared_ptr<RewardContent> reward;
    std::vector<engine::Widget*> rows;
    float rowCursor = 0;
};
