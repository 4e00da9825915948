#pragma once
// A free position: it keeps the position; its terrain and buttons come with
// the empty tile window's own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include "Data/World/WorldPoint.h"
#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine

class WorldEmptyTileWindow : public WorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_19_1";

    static WorldEmptyTileWindow* create();
    bool init() override;

    // Keeps the position (each coordinate as its floor) and its tile id.
    void showWindow(const WorldPoint& tile);
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
};
