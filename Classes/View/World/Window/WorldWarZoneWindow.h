#pragma once
// The popup of an empty tile in the war zone, on the popup layer: what the
// zone is, "Button_1" opens the zone's information over it, "Button_2"
// moves the city there (after the shield question), "Button_bookmark"
// bookmarks the tile, "Button_close" closes it. GL thread only.

#include "View/World/Window/NewWorldWindow.h"

namespace engine {
class Widget;
}  // namespace engine

class WorldWarZoneWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_6_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldWarZoneWindow* create();
    // Loads the layout and shows the zone's texts and buttons.
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    bool doOnClickAndStay(engine::Touch* touch) override;

    // The zone popup's layout as the zone window (false) or the information
    // window (true) shows it.
    static void fillLayout(engine::Widget* root, bool information);

protected:
    WorldWarZoneWindow() = default;
};
