#pragma once
// Another player's city or camp: the owner's card, the action panels of its
// kind (a member of the player's alliance: resource help, profile,
// reinforcement; another city: profile, scout, rally, attack; another camp:
// profile, scout, attack) and, for a city, its captive heroes with the bounty
// on the owner. A tap on an action queues its WorldController call with the
// tile id and closes the popup; a dimmed one only closes it. GL thread only.

#include <cstdint>

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class TileData;

class WorldPlayerCityWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_14_1";
    enum TargetKind { kFriend = 0, kCity = 1, kCamp = 2 };

    static WorldPlayerCityWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

    int getTargetKind() const { return targetKind; }

private:
    engine::Widget* resourceHelpPanel = nullptr;
    engine::Widget* friendProfilePanel = nullptr;
    engine::Widget* friendReinforcePanel = nullptr;
    engine::Widget* actionPanels[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Widget* campProfilePanel = nullptr;
    engine::Widget* campScoutPanel = nullptr;
    engine::Widget* campAttackPanel = nullptr;
    engine::Widget* bountyPanel = nullptr;
    engine::Widget* capturePanel = nullptr;
    int32_t targetKind = kCity;
};
