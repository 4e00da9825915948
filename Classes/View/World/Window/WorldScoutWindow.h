#pragma once
// The confirmation of scouting a tile: the target, the gold it costs (red
// when the player cannot pay) and the scout's travel time. The cost is fixed
// when the window is filled and is what the scout button sends to the
// controller's checks. "Button_close" and "Button_1" (cancel) close it.
// GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldScoutWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_13_1";

    static WorldScoutWindow* create();
    bool init() override;

    bool onCloseClick(engine::Touch* touch) override;
    // "Button_2": queues the scouting of the stored tile at the stored cost.
    bool onClick(engine::Touch* touch) override;
    void showWindow(TileData& tile) override;

    double getScoutCost() const { return scoutCost_; }

private:
    double scoutCost_ = 0;
};
