#pragma once
// Another player's city or camp whose owner may be invited to or joined in an
// alliance: its content comes with the join-alliance window's own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldPlayerCityJoinAllianceWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_22_1";

    static WorldPlayerCityJoinAllianceWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
};
