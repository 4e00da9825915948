#pragma once
// The popup of a kingdom's city: its king, its state and its garrison; the
// content and its refresh every tenth frame come with the kingdom city
// popups. GL thread only.

#include <cstdint>

#include "View/World/Window/NewWorldWindow.h"

class WorldKingdomCityWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_1_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldKingdomCityWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

    // Frames counted by the refresh.
    int64_t getFrameCounter() const { return frameCounter_; }
    // The kingdom (server id) shown.
    int getShownKingdom() const { return shownKingdom_; }

protected:
    WorldKingdomCityWindow() = default;

private:
    int64_t frameCounter_ = 0;
    int shownKingdom_ = 0;
};
