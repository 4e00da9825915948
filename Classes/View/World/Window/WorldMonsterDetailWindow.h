#pragma once
// The detail of a monster tile, shown by the popup host, which closes it on
// "Button_close". Its texts come with the world tile popups. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine

class WorldMonsterDetailWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_06_1";

    static WorldMonsterDetailWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

private:
};
