#pragma once
// The popup of a resource spot held by monsters (tile kind 1), made once by
// the common popup layer and reused. It shows what the spot holds (name,
// icon, materials, resource kind, amount left) and who gathers there, with
// the actions that suit the gatherer: nobody (information, occupy), the
// player (information, recall) or another player (profile, scout,
// information, seize). A dimmed button starts nothing. Once a second, the
// first time on the first frame, it refreshes the amount left and the
// player's own progress. Actions run on a later frame, holding only the
// tile's id or place. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class ImageView;
class Touch;
}  // namespace engine

class WorldMonsterResourceWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_07_1";
    static constexpr float kRefreshSeconds = 1.0f;

    // Who gathers on the spot, decided by each filling.
    enum Occupancy {
        kEmpty = 0,  // nobody
        kOwn = 1,    // the player's own march
        kOther = 2,  // another player (an alliance member too)
    };

    static WorldMonsterResourceWindow* create();
    bool init() override;

    // Fills the popup for a monster resource; any other tile changes nothing.
    void showWindow(TileData& tile) override;
    // Fills the whole popup from the stored tile's record.
    void updateWindow();
    void update(float dt) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    // The buttons of the present occupancy; true when one took the touch.
    bool onClick(engine::Touch* touch) override;

    // How far above the middle the host places the popup.
    float getDeltaHeight() const { return occupancy_ == kEmpty ? 100.0f : 170.0f; }
    int getOccupancy() const { return occupancy_; }

private:
    bool onEmptyClick(engine::Touch* touch);
    bool onSelfClick(engine::Touch* touch);
    bool onOtherClick(engine::Touch* touch);
    void showOccupant(const TileData& tile);
    void showOwnProgress(const TileData& tile);
    void refresh();

    engine::Widget* upperActions_ = nullptr;  // "Panel_42": Button_21, Button_22
    engine::Widget* lowerActions_ = nullptr;  // "Panel_41": Button_23, Button_24
    engine::ImageView* rankBadge_ = nullptr;
    engine::ImageView* vipBadge_ = nullptr;
    int occupancy_ = kEmpty;
    float refreshTimer_ = kRefreshSeconds;
};
