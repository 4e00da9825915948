#pragma once
// The popup of an empty tile in the war zone; its texts and buttons come with
// the war zone popups. GL thread only.

#include "View/World/Window/NewWorldWindow.h"

class WorldWarZoneWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldWarZoneWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

protected:
    WorldWarZoneWindow() = default;
};
