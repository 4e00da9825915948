/*
 * Scrolls the world map while keeping the corners of the view on the tile grid. The offset setters
 * pass their argument through a validation that finds the first view corner off the grid, works
 * out in tiles how far it must move, and shifts the centre of the view by that much. A fling is a
 * scheduled step that moves the container by a shrinking distance until it is slow or meets the
 * edges. Tile conversion is left to MapViewArea, which gets positions with offset and zoom already
 * taken out.
 */
#include "View/World/Background/MapScrollView.h"

#include <cmath>
#include <new>
#include <utility>

#include "View/World/MapViewArea.h"

namespace {

constexpr const char* kDeaccelerateKey = "MapScrollView.deaccelerate";

// A tile coordinate kept on [0, last]: inside stays, at or past the far end
// becomes the far end, anything else (below 0, not a number) becomes 0.
float clampToGrid(float value, float last) {
    if (value > 0 && value < last) return value;
    if (value >= last) return last;
    return 0;
}

}  // namespace

MapScrollView* MapScrollView::create() {
    auto* view = new (std::nothrow) MapScrollView();
    if (view == nullptr) return nullptr;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Members are initialised in the order the class declares them, so the map and tile sizes must be
// declared before the pixel sizes computed from them. The products are 25343 * 256 = 6487808 and
// 50688 * 128 = 6488064.
MapScrollView::MapScrollView()
    : tileSize(256, 128),
      mapSize(25343, 50688),
      tileWidth(256),
      tileHeight(128),
      mapWidth(25343),
      mapHeight(50688),
      mapPixelWidth(mapWidth * tileWidth),
      mapPixelHeight(mapHeight * tileHeight) {}

// The base drags and pinches; every offset it sets comes back through the
// validating setContentOffset.
void MapScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    ZoomScrollView::onTouchMoved(touch, event);
}

void MapScrollView::setContentOffset(const engine::Vec2& offset, bool animated) {
    ZoomScrollView::setContentOffset(validOffset(offset), animated);
}

void MapScrollView::setContentOffsetInDuration(const engine::Vec2& offset, float seconds) {
    ZoomScrollView::setContentOffsetInDuration(validOffset(offset), seconds);
}

void MapScrollView::setContentOffsetAndZoomScaleInDuration(const engine::Vec2& offset, float scale, float seconds,
                                                           std::function<void()> completion) {
    ZoomScrollView::setContentOffsetAndZoomScaleInDuration(validOffset(offset), scale, seconds,
                                                           std::move(completion));
}

// The offset at which the far edge of the scaled map meets the far edge of the view: at scale 1
// and a view width of 1000, x is 1000 - 6487808 = -6486808. Without a container the scale counts
// as 1.
engine::Vec2 MapScrollView::minContainerOffset() {
    const engine::Node* container = getContainer();
    const float sx = container != nullptr ? container->getScaleX() : 1.0f;
    const float sy = container != nullptr ? container->getScaleY() : 1.0f;
    const engine::Size& view = getViewSize();
    return engine::Vec2(view.width - mapPixelWidth * sx, view.height - mapPixelHeight * sy);
}

// One whole scaled map to the positive side, so this bound alone does not keep the view on the
// grid; validOffset does that.
engine::Vec2 MapScrollView::maxContainerOffset() {
    const engine::Node* container = getContainer();
    const float sx = container != nullptr ? container->getScaleX() : 1.0f;
    const float sy = container != nullptr ? container->getScaleY() : 1.0f;
    return engine::Vec2(mapPixelWidth * sx, mapPixelHeight * sy);
}

void MapScrollView::scheduleDeaccelerateScrolling() {
    // A step already scheduled is kept, so repeated calls do not stack up.
    if (!isScheduled(kDeaccelerateKey)) {
        schedule([this](float dt) { deaccelerateScrolling(dt); }, 0.0f, kDeaccelerateKey);
    }
}

void MapScrollView::unscheduleDeaccelerateScrolling() { unschedule(kDeaccelerateKey); }

bool MapScrollView::isDeaccelerateScrollingScheduled() const { return isScheduled(kDeaccelerateKey); }

void MapScrollView::deaccelerateScrolling(float) {
    engine::Node* container = getContainer();
    // A new drag takes over from the fling, which ends here without any relocation.
    if (dragging_ || container == nullptr) {
        unscheduleDeaccelerateScrolling();
        return;
    }
    const engine::Vec2 position = container->getPosition();
    container->setPosition(engine::Vec2(position.x + scrollDistance_.x, position.y + scrollDistance_.y));
    const engine::Vec2 lo = isBounceable() ? minBounceOffset() : minContainerOffset();
    const engine::Vec2 hi = isBounceable() ? maxBounceOffset() : maxContainerOffset();
    const engine::Vec2 next = container->getPosition();
    const float rate = getScrollDeaccelerateRate();
    // Shrinks by a constant factor per step: at a rate of 0.9, a distance of 10 becomes 9, then
    // 8.1. The slow test below sees the value already reduced.
    scrollDistance_ = engine::Vec2(scrollDistance_.x * rate, scrollDistance_.y * rate);
    // Puts the raw position set above through validation, so the container may end up elsewhere;
    // the edge tests below still judge the raw position in next.
    setContentOffset(next, false);

    const float stopDistance = getScrollDeaccelerateDistance();
    const bool slow = std::fabs(scrollDistance_.x) <= stopDistance && std::fabs(scrollDistance_.y) <= stopDistance;
    const bool atX = next.x >= hi.x || next.x <= lo.x;
    const bool atY = next.y >= hi.y || next.y <= lo.y;
    bool stop = false;
    if (getDirection() == Direction::Both) {
        stop = slow || (atX && atY);
        if (!stop) {
            // Run into an edge the fling slides along it; where the one
            // correction of validOffset leaves a corner off the grid, it ends.
            engine::Vec2 corner;
            stop = findCornerOutside(validOffset(next), corner);
        }
    } else {
        stop = slow || atX || atY;
    }
    if (stop) {
        unscheduleDeaccelerateScrolling();
        relocateContainer(true);
        // The container bounds span the whole map, so the relocation leaves a
        // corner that the one correction missed off the grid; the animated
        // set validates once more on its way (and again for its duration).
        engine::Vec2 corner;
        // An offset already being animated is left to finish; only a resting view with a corner
        // off the grid is set again.
        if (!isOffsetAnimating() && findCornerOutside(getContentOffset(), corner)) {
            setContentOffset(getContentOffset(), true);
        }
    }
}

// Tests each corner only against the two grid sides it faces, and reports the first one outside in
// the order top left, bottom left, top right, bottom right. A corner exactly on 0 or on the last
// column or row counts as inside. cornerTile is left untouched when the answer is false.
bool MapScrollView::findCornerOutside(const engine::Vec2& offset, engine::Vec2& cornerTile) const {
    const engine::Size& view = getViewSize();
    const engine::Vec2 corners[4] = {
        engine::Vec2(0, view.height),
        engine::Vec2(0, 0),
        engine::Vec2(view.width, view.height),
        engine::Vec2(view.width, 0),
    };
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 tile = getAllServerTile(offset, corners[i]);
        // Side and height are read from the index, so these two lines depend on the order of the
        // corners array: 0 and 1 are left, 0 and 2 are top.
        const bool left = i < 2;
        const bool top = i % 2 == 0;
        const bool outsideX = left ? tile.x < 0 : tile.x > kLastColumn;
        const bool outsideY = top ? tile.y < 0 : tile.y > kLastRow;
        if (outsideX || outsideY) {
            cornerTile = tile;
            return true;
        }
    }
    return false;
}

// Corrects for the first corner found only, so another may still lie outside afterwards;
// deaccelerateScrolling tests the result again for that reason.
engine::Vec2 MapScrollView::validOffset(const engine::Vec2& offset) {
    engine::Vec2 tile;
    if (!findCornerOutside(offset, tile)) return offset;
    const engine::Vec2 clamped(clampToGrid(tile.x, kLastColumn), clampToGrid(tile.y, kLastRow));
    // The shift is the clamped tile minus the actual one: a corner at (-3, 10), with row 10 inside
    // the grid, clamps to (0, 10) and gives (3, 0).
    return doSetValidOffset(offset, engine::Vec2(clamped.x - tile.x, clamped.y - tile.y));
}

// Applies the shift to the tile under the centre of the view, then turns that tile back into an
// offset at the current zoom.
engine::Vec2 MapScrollView::doSetValidOffset(const engine::Vec2& offset, const engine::Vec2& tileDelta) {
    const engine::Size& view = getViewSize();
    const engine::Vec2 centre = getAllServerTile(offset, engine::Vec2(view.width / 2, view.height / 2));
    const engine::Vec2 p =
        MapViewArea::getViewPosFromAllServerTile(engine::Vec2(centre.x + tileDelta.x, centre.y + tileDelta.y));
    const float zoom = getZoomScale();
    // The inverse of getRealPos for the view centre: with p.x = 500, zoom 2 and width 800 the
    // offset is -1000 + 400 = -600, and (400 + 600) / 2 gives 500 again.
    return engine::Vec2(-p.x * zoom + view.width / 2, -p.y * zoom + view.height / 2);
}

// Undoes the scroll first and the zoom second; the zoom is a divisor and must not be 0.
engine::Vec2 MapScrollView::getRealPos(const engine::Vec2& offset, const engine::Vec2& viewPoint) const {
    const float zoom = getZoomScale();
    return engine::Vec2((viewPoint.x - offset.x) / zoom, (viewPoint.y - offset.y) / zoom);
}

// findCornerOutside needs results below 0 or past the last tile to notice a corner off the grid,
// so a clamp added here would disable the validation.
engine::Vec2 MapScrollView::getAllServerTile(const engine::Vec2& offset, const engine::Vec2& viewPoint) const {
    return MapViewArea::getAllServerTileFromViewPos(getRealPos(offset, viewPoint));
}
