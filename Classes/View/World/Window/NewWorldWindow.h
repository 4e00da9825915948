#pragma once
// The base of the world popups shown as stacked windows on the popup layer:
// the tile they are about (its id and its per-server tile), the root of their
// layout and the panel their taps are tested on. A popup that keeps a tile
// has it set before it is shown. GL thread only.

#include <cstdint>

#include "Data/World/WorldPoint.h"
#include "View/Window/AbstractWindowWidget.h"

class NewWorldWindow : public AbstractWindowWidget {
public:
    void setTileId(int64_t tileId) { tileId_ = tileId; }
    int64_t getTileId() const { return tileId_; }
    void setVec3(const WorldPoint& tile) { tile_ = tile; }
    const WorldPoint& getVec3() const { return tile_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Widget* getClickPanel() const { return clickPanel_; }

protected:
    NewWorldWindow() = default;

    // Loads the layout "ui/<name>.csb" as the root at the origin; false, with
    // the window left without a root, when it cannot be read.
    bool initWithLayout(const char* layout);

private:
    int64_t tileId_ = 0;
    WorldPoint tile_;
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* clickPanel_ = nullptr;
};
