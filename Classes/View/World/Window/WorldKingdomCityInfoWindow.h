#pragma once
// What the kingdom city is, a fixed text over the city's popup; it closes on
// its close button or its single button. GL thread only.

#include "View/World/Window/NewWorldWindow.h"

class WorldKingdomCityInfoWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldKingdomCityInfoWindow* create();
    // Loads the layout as the window's root and fills its texts.
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;

protected:
    WorldKingdomCityInfoWindow() = default;
};
