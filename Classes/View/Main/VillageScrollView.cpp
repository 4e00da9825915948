/*
 * Keeps the city's container inside its view by correcting offsets before the engine's scroll view
 * receives them. The setters override the base ones, pass the offset through validOffset and hand
 * the result on. Both validOffset forms end in clampTo and differ in whether the bounds belong to
 * the current zoom or to a given one.
 */
#include "View/Main/VillageScrollView.h"

#include <algorithm>
#include <new>

#include "base/RefCounted.h"

namespace {

// max(lo, min(value, hi)) per axis: with content smaller than the view the
// low bound wins and pins the far edge to the view's far edge.
engine::Vec2 clampTo(const engine::Vec2& value, const engine::Vec2& lo, const engine::Vec2& hi) {
    // The low bound is applied last because lo can exceed hi, a case std::clamp does not allow.
    // With lo 200, hi 0 and value 50, min gives 0 and max then gives 200.
    return engine::Vec2(std::max(lo.x, std::min(value.x, hi.x)), std::max(lo.y, std::min(value.y, hi.y)));
}

}  // namespace

engine::Vec2 VillageBoundedScrollView::maxContainerOffsetWithScale(float) { return engine::Vec2(0, 0); }

engine::Vec2 VillageBoundedScrollView::minContainerOffsetWithScale(float scale) {
    const engine::Size& viewSize = getViewSize();
    const engine::Size& content = getContentSize();
    // The content size is taken unscaled and multiplied here. A view 1000 wide over content 3000
    // wide at scale 0.5 gives 1000 - 1500 = -500, so x may run from -500 to 0.
    return engine::Vec2(viewSize.width - content.width * scale, viewSize.height - content.height * scale);
}

engine::Vec2 VillageBoundedScrollView::validOffset(const engine::Vec2& offset) {
    return clampTo(offset, minContainerOffset(), maxContainerOffset());
}

engine::Vec2 VillageBoundedScrollView::validOffset(const engine::Vec2& offset, float scale) {
    return clampTo(offset, minContainerOffsetWithScale(scale), maxContainerOffsetWithScale(scale));
}

void VillageBoundedScrollView::setContentOffset(const engine::Vec2& offset, bool animated) {
    engine::ZoomScrollView::setContentOffset(validOffset(offset), animated);
}

void VillageBoundedScrollView::setContentOffsetInDuration(const engine::Vec2& offset, float seconds) {
    engine::ZoomScrollView::setContentOffsetInDuration(validOffset(offset), seconds);
}

void VillageBoundedScrollView::setContentOffsetAndZoomScaleInDuration(const engine::Vec2& offset, float scale,
                                                                      float seconds,
                                                                      std::function<void()> completion) {
    // The bounds of the zoom the view will really reach.
    engine::ZoomScrollView::setContentOffsetAndZoomScaleInDuration(validOffset(offset, clampZoomScale(scale)), scale,
                                                                   seconds, std::move(completion));
}

VillageScrollView* VillageScrollView::create() {
    return engine::initAutoreleased(new (std::nothrow) VillageScrollView());
}

bool VillageScrollView::isOutOfBoundary() {
    const engine::Vec2 offset = getContentOffset();
    const engine::Vec2 hi = maxContainerOffset();
    const engine::Vec2 lo = minContainerOffset();
    // Touching a bound on one axis is enough. Where the low bound is not below the high one, every
    // offset answers true.
    return offset.x >= hi.x || offset.y >= hi.y || offset.x <= lo.x || offset.y <= lo.y;
}

VillageBackgroundScrollView* VillageBackgroundScrollView::create() {
    return engine::initAutoreleased(new (std::nothrow) VillageBackgroundScrollView());
}
