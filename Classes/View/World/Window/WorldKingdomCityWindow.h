#pragma once
// The popup of a kingdom's city: the kingdom's war state and its countdown,
// the king, his alliance and city, and the actions on the city for the
// player's side (the king's side reinforces, sees its troops and recalls;
// everyone else scouts, rallies and attacks), which work only while the
// kingdom is at war. It refreshes itself on its first frame and on every
// tenth. GL thread only.

#include <cstdint>

#include "View/World/Window/NewWorldWindow.h"

class WorldKingdomCityWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/king_war_1_1";
    static constexpr int kRefreshEveryFrames = 10;

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldKingdomCityWindow* create();
    // Loads the layout as the window's root and starts the frame refresh.
    bool init() override;
    // Counts the frame; every tenth (the first included) refreshes the shown
    // kingdom.
    void update(float dt) override;
    // The close, city screen and action buttons; false for any other touch.
    bool onClickAndClose(engine::Touch* touch) override;
    bool onBookmarkClick(engine::Touch* touch) override;
    // The information button opens its window over this one.
    bool doOnClickAndStay(engine::Touch* touch) override;

    // Stores the kingdom and fills the window from its war data; without
    // the war data only the kingdom is stored. Nothing without a root.
    void updateInfo(int32_t serverId);

    int32_t getShownKingdom() const { return kingdom_; }

protected:
    WorldKingdomCityWindow() = default;

private:
    int32_t frameCounter_ = 0;
    int32_t kingdom_ = 0;
};
