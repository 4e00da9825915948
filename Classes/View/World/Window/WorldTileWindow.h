#pragma once
// The base of the popups of one world tile: each fills itself from the tile's
// record in showWindow. GL thread only.

#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldTileWindow : public WorldWindow {
public:
    virtual void showWindow(TileData& tile) = 0;

protected:
    WorldTileWindow() = default;

private:
};
