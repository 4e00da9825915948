#pragma once
// The player's own city or camp: its content and buttons come with the own
// city window's own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldSelfCityWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_20_1";

    static WorldSelfCityWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
};
