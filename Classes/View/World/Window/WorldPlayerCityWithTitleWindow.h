#pragma once
// Another player's city seen by the king of its kingdom: the player city
// popup's card, actions and captives, and the title panel that grants the
// owner a kingdom title or takes his back. GL thread only.

#include <cstdint>

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class TileData;

class WorldPlayerCityWithTitleWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_22_1";

    static WorldPlayerCityWithTitleWindow* create();
    bool init() override;

    void showWindow(TileData& tile) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

    int getTargetKind() const { return targetKind; }
    int getOwnerKingdomTitle() const { return ownerKingdomTitle; }

private:
    engine::Widget* titlePanel = nullptr;
    engine::Widget* resourceHelpPanel = nullptr;
    engine::Widget* friendProfilePanel = nullptr;
    engine::Widget* friendReinforcePanel = nullptr;
    engine::Widget* actionPanels[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Widget* bountyPanel = nullptr;
    engine::Widget* capturePanel = nullptr;
    int32_t targetKind = 1;
    int32_t ownerKingdomTitle = 0;
};
