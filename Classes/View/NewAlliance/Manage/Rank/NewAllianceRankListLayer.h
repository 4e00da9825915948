#pragma once
// The table of the rank privileges screen: its head fixed above a scrolling
// column of 40-high rows, one per record of the table "rank" in ascending
// id, each with the function's name and a mark under every rank (1 to 5)
// whose column is set; every second row is shaded. Built once in init.
//
// Made by create() (null when init fails); the privileges screen owns it.
// GL thread only.

#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class NewAllianceRankListLayer : public ScrollLayer {
public:
    static constexpr float kHeadHeight = 60;
    static constexpr float kRowHeight = 40;
    static constexpr float kBottomBorder = 150;
    static constexpr const char* kHeadLayout = "new/league_main_09_administrate04_1";
    static constexpr const char* kRowLayout = "new/league_main_09_administrate05_1";

    static NewAllianceRankListLayer* create();

    ~NewAllianceRankListLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    NewAllianceRankListLayer() = default;

private:
    engine::Widget* headerWidget = nullptr;
    std::vector<engine::Widget*> rows;
    WidgetPoolList pool;
};
