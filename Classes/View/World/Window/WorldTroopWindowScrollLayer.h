#pragma once
// The list of the troops of one of the player's marches or of one tile (the
// players stationed there, as the tile's "kingdom_troops" lists them),
// inside the popup host's information window: rows of 40 points from the
// top, each a player (nickname and rank badge), a section header or a value
// line. It fills once; troop kinds without a description are left out.
// GL thread only.

#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class MarchQueue;
class TileData;

enum class WorldTroopRowInfoType : int {
    Player = 0,  // nickname, rank as decimal text
    Header = 1,  // text key, text key or empty
    Value = 2,   // text or text key, plain text or empty
};

class WorldTroopWindowScrollLayer : public ScrollLayer {
public:
    static constexpr float kViewWidth = 590;
    static constexpr float kViewHeight = 700;
    static constexpr float kTopBorder = 50;
    static constexpr float kBottomBorder = 0;
    static constexpr float kRowHeight = 40;
    static constexpr const char* kRowLayout = "new/font_new_04_1";

    struct Row {
        std::string first;
        std::string second;
        WorldTroopRowInfoType type = WorldTroopRowInfoType::Value;
        // The first string is a name (a hero's) and is never looked up.
        bool rawFirst = false;
    };

    static WorldTroopWindowScrollLayer* create();
    bool init() override;

    // Nothing once rows are shown.
    void showTroop(MarchQueue& march);
    void showTroop(TileData& tile);
    void doShowTroop(const std::vector<Row>& rows);
    // The list has no actions.
    bool onClick(engine::Touch* touch) override;
    const std::vector<engine::Widget*>& getRowWidgets() const { return rowWidgets_; }

private:
    std::vector<engine::Widget*> rowWidgets_;
    WidgetPoolList pool_;
};
