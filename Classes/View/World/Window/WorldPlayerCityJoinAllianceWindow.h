#pragma once
// Another player's city when an alliance move is open between the player and
// its owner: the owner's card, profile, scout, rally and attack, the captives,
// and the alliance panel that invites an owner without alliance or joins
// (open) or applies to (closed) the owner's alliance. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class TileData;

class WorldPlayerCityJoinAllianceWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_22_1";

    static WorldPlayerCityJoinAllianceWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

    bool isInviteMode() const { return inviteMode; }

private:
    engine::Widget* joinPanel = nullptr;
    engine::Widget* actionPanels[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Widget* bountyPanel = nullptr;
    engine::Widget* capturePanel = nullptr;
    bool inviteMode = false;
};
