#pragma once
// The base of the popups of one world tile: each fills itself from the tile's
// record in showWindow. getWorldTileWindow picks the popup class for a tapped
// tile by its kind. GL thread only.

#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class TileData;

class WorldTileWindow : public WorldWindow {
public:
    virtual void showWindow(TileData& tile) = 0;

    // The popup for the tile, autoreleased, filled and holding the tile (its
    // node's data index is the tile id); null for a tile kind without a
    // popup here (monsters and their resources open on the common popup
    // layer) or when the popup cannot be made.
    static WorldTileWindow* getWorldTileWindow(TileData& tile);

protected:
    WorldTileWindow() = default;
};
