#pragma once
// The player's own city or camp: the player's card; for the city entering it
// and, when it holds captured heroes, their list with the bounty on the
// player; for a camp recalling its troops and showing them. A tap on an
// action queues its WorldController call and closes the popup. GL thread only.

#include <cstdint>

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class TileData;

class WorldSelfCityWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_20_1";
    // The name row's first x and the room each badge takes.
    static constexpr float kNameRowX = 80.0f;
    static constexpr float kRankBadgeWidth = 48.0f;
    static constexpr float kVipBadgeWidth = 46.0f;

    static WorldSelfCityWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

    bool isCamp() const { return isCampTile != 0; }

private:
    engine::Widget* enterPanel = nullptr;
    engine::Widget* campRecallPanel = nullptr;
    engine::Widget* campTroopsPanel = nullptr;
    engine::Widget* bountyPanel = nullptr;
    engine::Widget* prisonerPanel = nullptr;
    int32_t isCampTile = 0;
};
