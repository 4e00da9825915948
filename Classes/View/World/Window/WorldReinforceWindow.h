#pragma once
// Reinforces a tile or an alliance war entry, shown by the world window layer
// for a tile and by the popup host for a war entry; the popup host closes it on
// "Button_close". Its troop choice and request come with the world tile
// popups. GL thread only.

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

    void showWindow(TileData& tile) override;
    void showWindow(AllianceWarData& war);
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
    Source getSource() const { return source_; }
    int getWarId() const { return warId_; }

private:
    Source source_ = Source::Tile;
    int warId_ = 0;
};
