#pragma once
// The move of the player's city to a position with an item: it keeps both; its
// texts and confirm come with the move city window's own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include "Data/World/WorldPoint.h"
#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine

class WorldMoveCityWindow : public WorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_21_1";

    static WorldMoveCityWindow* create();
    bool init() override;

    // Keeps the position (each coordinate as its floor), its tile id and the item.
    void showWindow(const WorldPoint& tile, int itemId);
    const WorldPoint& getTile() const { return tile_; }
    int getItemId() const { return itemId_; }
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

private:
    WorldPoint tile_;
    int itemId_ = 0;
};
