#pragma once
// What the war zone is; its texts come with the war zone popups. GL thread only.

#include "View/World/Window/NewWorldWindow.h"

class WorldWarZoneInfoWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldWarZoneInfoWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

protected:
    WorldWarZoneInfoWindow() = default;
};
