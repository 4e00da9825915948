#pragma once
// The world map's viewport: a zoom scroll view whose visible rectangle never
// leaves the all-server tile grid (50688 x 101376 tiles). Every way of moving
// the container (a drag, a jump, a timed move, a move with a zoom, a fling
// step) passes the wanted offset through validOffset first. The background
// layer makes exactly one.
//
// GL thread only.

#include <functional>

#include "base/Geometry.h"
#include "ui/ZoomScrollView.h"

class MapScrollView : public engine::ZoomScrollView {
public:
    // The all-server grid: columns 0 to 50687, rows 0 to 101375.
    static constexpr float kLastColumn = 50687;
    static constexpr float kLastRow = 101375;

    // Null when init fails; autoreleased otherwise.
    static MapScrollView* create();

    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void setContentOffset(const engine::Vec2& offset, bool animated = false) override;
    void setContentOffsetInDuration(const engine::Vec2& offset, float seconds) override;
    // The offset is validated against the zoom in force, not the target zoom.
    void setContentOffsetAndZoomScaleInDuration(const engine::Vec2& offset, float scale, float seconds,
                                                std::function<void()> completion) override;
    // Coarse bounds of the whole map for the relocation and the fling's stop
    // test; validOffset is the binding one.
    engine::Vec2 minContainerOffset() override;
    engine::Vec2 maxContainerOffset() override;
    void scheduleDeaccelerateScrolling() override;
    void unscheduleDeaccelerateScrolling() override;
    bool isDeaccelerateScrollingScheduled() const override;
    void deaccelerateScrolling(float dt) override;
    float getScrollDeaccelerateRate() const override { return 0.95f; }
    float getScrollDeaccelerateDistance() const override { return 1.0f; }
    // The nearest acceptable offset: the first view corner found off the grid
    // (top-left, bottom-left, top-right, bottom-right) is brought onto it, the
    // whole view shifted with it; an offset on the grid comes back unchanged.
    virtual engine::Vec2 validOffset(const engine::Vec2& offset);
    // The offset that moves the tile under the view centre by tileDelta
    // all-server tiles.
    virtual engine::Vec2 doSetValidOffset(const engine::Vec2& offset, const engine::Vec2& tileDelta);

    // The map pixel under a view point (origin bottom-left) with the
    // container at offset, at the current zoom.
    engine::Vec2 getRealPos(const engine::Vec2& offset, const engine::Vec2& viewPoint) const;
    // The fractional all-server tile under that point.
    engine::Vec2 getAllServerTile(const engine::Vec2& offset, const engine::Vec2& viewPoint) const;

    const engine::Size& getTileSize() const { return tileSize; }
    const engine::Size& getMapSize() const { return mapSize; }
    float getMapPixelWidth() const { return mapPixelWidth; }
    float getMapPixelHeight() const { return mapPixelHeight; }

protected:
    MapScrollView();

private:
    // The first view corner off the grid with the container at offset, in
    // the test order; false when all four are on it.
    bool findCornerOutside(const engine::Vec2& offset, engine::Vec2& cornerTile) const;

    engine::Size tileSize;
    engine::Size mapSize;
    float tileWidth = 0;
    float tileHeight = 0;
    float mapWidth = 0;
    float mapHeight = 0;
    float mapPixelWidth = 0;
    float mapPixelHeight = 0;
};
