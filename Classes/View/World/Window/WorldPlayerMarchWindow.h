#pragma once
// Another player's march: owner, target and remaining time, with no actions.
// While it is open the map draws the march's whole route
// ("ui_world_show_full_footprint" when filled, "ui_world_hide_full_footprint"
// when it goes), keeps the map on its soldier and closes the world popups
// once the march is over or may no longer be followed. "Button_close"
// closes it. GL thread only.

#include <string>

#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class MarchQueue;

class WorldPlayerMarchWindow : public WorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_15_1";

    static WorldPlayerMarchWindow* create();
    ~WorldPlayerMarchWindow() override;
    void update(float dt) override;
    bool init() override;
    bool onCloseClick(engine::Touch* touch) override;
    // Always false: the popup has no action.
    bool onClick(engine::Touch* touch) override;
    // Only for a busy march of another player.
    void showWindow(const MarchQueue& march);

    int getMarchId() const { return marchId_; }
    const std::string& getGlobalId() const { return globalMarchId_; }

private:
    int frameCounter_ = 0;
    int marchId_ = 0;
    std::string globalMarchId_;
};
