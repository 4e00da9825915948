#pragma once
// A resource tile: its gathering, occupier and actions come with the resource
// window's own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldResourceTileWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_08_1";

    static WorldResourceTileWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
};
