#pragma once
// The popup of a resource tile (types 4 to 9; 8 is the diamond tile), made by
// the world window layer for the tapped tile. It shows the tile's kind, icon
// and reserve, who gathers there (nobody, the player, an alliance member or
// another player) with rank, VIP badge and name, and, while the player's own
// march gathers there, the gathered amount against the march's total. Its
// action panels: information, and by gatherer gather, recall, the profile,
// scouting or an attack; a dimmed one starts nothing. Once a second (the
// first time on the first frame) it refreshes itself from the tile store,
// and closes every tile popup once the tile is gone, is no resource any more,
// the own gathering is complete or the own march has left. Actions run on a
// later frame, holding only the tile's id or place. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class WorldResourceTileWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_08_1";
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr int kDiamondTile = 8;
    // The gatherer row: where its first badge starts and the room each
    // badge takes.
    static constexpr float kRowStartX = 81.0f;
    static constexpr float kRankBadgeWidth = 50.0f;
    static constexpr float kVipBadgeWidth = 64.0f;

    // Who gathers on the tile, decided by each filling.
    enum Gatherer {
        kNobody = 0,
        kSelf = 1,            // the player's own march
        kAllianceMember = 2,  // a member of the player's alliance
        kOtherPlayer = 3,
    };

    static WorldResourceTileWindow* create();
    bool init() override;

    // Fills the popup from a resource tile; any other tile changes nothing.
    void showWindow(TileData& tile) override;
    void update(float dt) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    // The action panel hit; true when one of the four took the touch.
    bool onClick(engine::Touch* touch) override;

    int getGatherer() const { return gatherer_; }

private:
    void showGathererRow(const TileData& tile);
    void showOwnGathering(const TileData& tile);
    void showActions(const TileData& tile);
    // Stops the refresh and closes every tile popup.
    void closeStale();

    engine::Widget* profilePanel_ = nullptr;  // "Panel_bt_icon5"
    engine::Widget* scoutPanel_ = nullptr;    // "Panel_bt_icon6"
    engine::Widget* infoPanel_ = nullptr;     // "Panel_bt_icon3"
    engine::Widget* mainPanel_ = nullptr;     // "Panel_bt_icon4"
    int gatherer_ = kNobody;
    float refreshTimer_ = kRefreshSeconds;
    bool ownGatheringSeen_ = false;
};
