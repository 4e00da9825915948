#pragma once
// The popup of a monster tile, shown by the popup host, which closes it on
// "Button_close". The monster's data and its attack come with the world tile
// popups. GL thread only.

#include <cstdint>

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine

class WorldMonsterWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_05_1";

    static WorldMonsterWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    // The attack comes with the world tile popups: always false.
    bool onClick(engine::Touch* touch) override;

private:
    int shownValue_ = 0;
    int64_t frameCounter_ = 0;
};
