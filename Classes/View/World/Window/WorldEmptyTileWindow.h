#pragma once
// The popup of a free position: its terrain name, kingdom and coordinates,
// and two actions, moving the city there and occupying it. Each action button
// is bright only when the position allows it; a tap checks again and queues
// the action for a later frame, after the host has closed the popup.
// "Button_1" closes it, "Button_2" bookmarks the position. GL thread only.

#include "Data/World/WorldPoint.h"
#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine

class WorldEmptyTileWindow : public WorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_19_1";

    static WorldEmptyTileWindow* create();
    bool init() override;

    // Keeps the position (each coordinate truncated) and its tile id, and
    // fills the texts and the buttons' looks.
    void showWindow(const WorldPoint& tile);
    bool onBookmarkClick(engine::Touch* touch) override;
    bool onCloseClick(engine::Touch* touch) override;
    // "Button_21" moves the city, "Button_22" occupies; true for either, also
    // when its check now fails (then nothing is queued).
    bool onClick(engine::Touch* touch) override;
};
