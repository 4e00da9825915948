#pragma once
// A camp of the player's alliance: its content and buttons come with the
// friend camp window's own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldFriendCampWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_23_1";

    static WorldFriendCampWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
};
