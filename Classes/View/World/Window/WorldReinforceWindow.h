#pragma once
// The confirmation of reinforcing: a tile of an alliance member (shown by
// the world window layer) or an alliance war's defence (shown by the popup
// host). It shows the troops already there against the limit; "Button_left"
// posts "ui_world_reinforce_event", to which the world controller answers by
// checking the reinforcement and opening the march setup. "Button_28" and
// "Button_right" (cancel) close it. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class AllianceWarData;

class WorldReinforceWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_25_1";

    static WorldReinforceWindow* create();
    bool init() override;

    // What the window was shown for.
    enum class Source : int {
        Tile = 0,              // a world tile
        AllianceWarEntry = 1,  // an entry of the alliance war list
    };

    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
    void showWindow(TileData& tile) override;
    // The war's target becomes the stored position; the tile id stays.
    void showWindow(AllianceWarData& war);
    Source getSource() const { return source_; }
    int getWarId() const { return warId_; }

private:
    void doShowWindow();
    // "Button_left" posts the tile id (Tile) or the war id (war entry).
    bool onWorldClick(engine::Touch* touch);
    bool onAllianceClick(engine::Touch* touch);

    Source source_ = Source::Tile;
    int warId_ = 0;
};
