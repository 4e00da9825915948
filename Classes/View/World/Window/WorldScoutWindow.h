#pragma once
// The scout of a tile: its cost, time and request come with the scout window's
// own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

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

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
};
