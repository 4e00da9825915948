#pragma once
// The confirmation of moving the player's city to a free position with a
// relocation item: the item's name, icon and description, the target, the
// owned count, and either the move with an owned item ("Button_22") or, when
// none is owned, the move at the item's price ("Panel_3"). Either offer
// queues WorldController::confirmMoveCity for a later frame, after the host
// has closed the popup. "Button_1" closes it. GL thread only.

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

    // Keeps the target (each coordinate truncated) and the item and fills the
    // window; an item without its text or rule record leaves the layout as it is.
    void showWindow(const WorldPoint& tile, int itemId);
    // The stored target as it goes to the move.
    WorldPoint getTile() const;
    int getItemId() const { return itemId_; }
    bool isOtherServer() const { return isOtherServer_; }
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

private:
    int itemId_ = 0;
    bool isOtherServer_ = false;
};
