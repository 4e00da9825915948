#pragma once
// The list of the troops of one of the player's marches or of one tile, inside
// the popup host's information window. The rows come with the world tile
// popups. GL thread only.

#include <vector>

#include "View/ScrollLayer.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class MarchQueue;
class TileData;

class WorldTroopWindowScrollLayer : public ScrollLayer {
public:
    static WorldTroopWindowScrollLayer* create();
    bool init() override;

    void showTroop(MarchQueue& march);
    void showTroop(TileData& tile);
    // The rows take no taps yet.
    bool onClick(engine::Touch* touch) override;
    const std::vector<engine::Widget*>& getRowWidgets() const { return rowWidgets_; }

private:
    std::vector<engine::Widget*> rowWidgets_;
};
