#pragma once
// Another player's city or camp: its content and buttons come with the player
// city windows' own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldPlayerCityWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_14_1";

    static WorldPlayerCityWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
};
