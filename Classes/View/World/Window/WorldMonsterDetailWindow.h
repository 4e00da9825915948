#pragma once
// The description of a monster, made once by the common popup layer and
// reused: its name as the title, a sentence naming it and five fixed texts.
// Its only button closes it; the host then brings back the monster's popup.
// GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine

class WorldMonsterDetailWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_06_1";

    static WorldMonsterDetailWindow* create();
    bool init() override;

    // Fills the texts for a monster with a description; any other tile
    // changes nothing, and a monster without one only the stored tile.
    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    // Always false: the popup has no action.
    bool onClick(engine::Touch* touch) override;
};
