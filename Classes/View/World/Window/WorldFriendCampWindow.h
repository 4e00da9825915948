#pragma once
// The popup of a camp held by another member of the player's alliance: the
// owner's card (portrait, name, rank and VIP badges, power, kills, alliance,
// kingdom, coordinates) and two action panels, the first dimmed and idle,
// the second opening the owner's profile. "Button_5" bookmarks the camp,
// "Button_close" closes it. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class TileData;

class WorldFriendCampWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_23_1";

    static WorldFriendCampWindow* create();
    bool init() override;

    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    // The profile panel's button queues the owner's profile.
    bool onClick(engine::Touch* touch) override;
    // Nothing for the player's own tile or one that is neither city nor camp.
    void showWindow(TileData& tile) override;

    engine::Widget* getIconPanel1() const { return iconPanel1_; }
    engine::Widget* getIconPanel2() const { return iconPanel2_; }

private:
    engine::Widget* iconPanel1_ = nullptr;
    engine::Widget* iconPanel2_ = nullptr;
};
