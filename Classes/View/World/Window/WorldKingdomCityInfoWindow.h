#pragma once
// What the kingdom city is, over its popup; its texts come with the kingdom
// city popups. GL thread only.

#include "View/World/Window/NewWorldWindow.h"

class WorldKingdomCityInfoWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldKingdomCityInfoWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

protected:
    WorldKingdomCityInfoWindow() = default;
};
