#pragma once
// What the war zone is, over the war zone popup; "Button_close" and
// "Button_3" close it. It has no tile and no bookmark. GL thread only.

#include "View/World/Window/NewWorldWindow.h"

class WorldWarZoneInfoWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldWarZoneInfoWindow* create();
    // Loads the layout and shows the information's texts.
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;

protected:
    WorldWarZoneInfoWindow() = default;
};
