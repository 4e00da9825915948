/*
 * Drives a zooming scroll view that a subclass sizes through the protected fields before it calls
 * initZoomScrollLayer(). Conversions between map and viewport points share one linear relation,
 * viewport = offset + map * scale. Touch handlers ask isMoving() and isScaling() first, and a
 * release goes on to onClickWrapper() only when neither holds. Until the view exists, moves do
 * nothing and conversions fall back to neutral values.
 */
#include "View/ZoomScrollLayer.h"

#include "View/ScrollLayer.h"
#include "View/TouchChainTap.h"
#include "View/ViewConstants.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Touch.h"

ZoomScrollLayer::ZoomScrollLayer() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    viewWidth = size.width;
    viewHeight = size.height;
    touchChainEnabled = true;
}

// The view holds this layer as its delegate: it must not call back once the
// layer is gone.
ZoomScrollLayer::~ZoomScrollLayer() {
    if (mapView != nullptr) mapView->setDelegate(nullptr);
    mapView = nullptr;
}

// Panning needs no bookkeeping here, as isMoving() asks the view itself.
void ZoomScrollLayer::scrollViewDidScroll(engine::ZoomScrollView*) {}

void ZoomScrollLayer::scrollViewDidZoom(engine::ZoomScrollView*) { lastZoomTime = engine::Clock::steadyMillis(); }

bool ZoomScrollLayer::isMoving() { return mapView != nullptr && mapView->isMoving(); }

// The time window outlasts the last zoom step: 199 ms after it this is still true, at 200 ms it is
// false.
bool ZoomScrollLayer::isScaling() {
    if (mapView != nullptr && mapView->isZoomAnimating()) return true;
    return engine::Clock::steadyMillis() - lastZoomTime < kZoomSettleMillis;
}

void ZoomScrollLayer::onShow() {
    TouchChainNode::onShow();
    if (mapView != nullptr) mapView->setTouchEnabled(true);
}

void ZoomScrollLayer::onHide() {
    TouchChainNode::onHide();
    if (mapView != nullptr) mapView->setTouchEnabled(false);
}

void ZoomScrollLayer::changeScaleTo(float scale, bool animated) {
    if (mapView != nullptr) mapView->setZoomScale(scale, animated);
}

// Solves the relation for the offset: with a view 800 wide, x = 1000 and scale 0.5 it gives 400 -
// 500 = -100. The view is dereferenced unchecked, so callers test mapView first.
engine::Vec2 ZoomScrollLayer::centringOffset(const engine::Vec2& point, float scale) const {
    const engine::Size& view = mapView->getViewSize();
    return engine::Vec2(view.width / 2 - point.x * scale, view.height / 2 - point.y * scale);
}

void ZoomScrollLayer::centerMoveTo(const engine::Vec2& point, bool animated) {
    if (mapView == nullptr) return;
    mapView->setContentOffset(centringOffset(point, mapView->getZoomScale()), animated);
}

void ZoomScrollLayer::centerMoveToInDuration(const engine::Vec2& point, float seconds) {
    if (mapView == nullptr) return;
    mapView->setContentOffsetInDuration(centringOffset(point, mapView->getZoomScale()), seconds);
}

void ZoomScrollLayer::centerMoveToAndChangeScaleInDuration(const engine::Vec2& point, float scale, float seconds) {
    if (mapView == nullptr) return;
    // The offset is worked out for the target scale, not the current one; otherwise the point
    // would be off centre when the zoom ends.
    mapView->setContentOffsetAndZoomScaleInDuration(centringOffset(point, scale), scale, seconds, nullptr);
}

engine::ZoomScrollView* ZoomScrollLayer::getScrollView() { return mapView; }

int32_t ZoomScrollLayer::getOnClickEffect() { return UI_CLICK_SOUND_ID; }

void ZoomScrollLayer::createScrollView() { mapView = engine::ZoomScrollView::create(); }

// A later call keeps the existing view and applies the current fields to it again.
void ZoomScrollLayer::initZoomScrollLayer() {
    const char* const where = "initZoomScrollLayer";
    // Written as !(x > 0) so that a NaN is reported along with zero and negative values.
    if (!(contentSize.width > 0)) ::engine::Log::assertion(__FILE__, where, __LINE__);
    if (!(contentSize.height > 0)) ::engine::Log::assertion(__FILE__, where, __LINE__);
    if (!(maxScale > 0)) ::engine::Log::assertion(__FILE__, where, __LINE__);
    if (!(minScale > 0)) ::engine::Log::assertion(__FILE__, where, __LINE__);
    setContentSize(contentSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(0, 0);
    if (mapView == nullptr) {
        createScrollView();
        if (mapView == nullptr) {
            ENGINE_ASSERT_LOG();
            return;
        }
        addChild(mapView);
    }
    mapView->setDirection(engine::ZoomScrollView::Direction::Both);
    mapView->setTouchEnabled(true);
    mapView->setBounceable(false);
    mapView->setContentSize(contentSize);
    // The borders come off the height and the view is raised by the lower one: a height of 1000
    // with borders 80 and 120 leaves 800, starting at y = 120.
    mapView->setViewSize(engine::Size(viewWidth, viewHeight - topBorder - bottomBorder));
    mapView->setAnchorPoint(engine::Vec2(0, 0));
    mapView->setPosition(0, bottomBorder);
    mapView->setVisible(true);
    mapView->setMaxScale(maxScale);
    mapView->setMinScale(minScale);
    // On the first call the delegate is set last, so callbacks from the setters above do not reach
    // this layer.
    mapView->setDelegate(this);
}

engine::Vec2 ZoomScrollLayer::getRealPos(const engine::Vec2& screenPoint) {
    if (mapView == nullptr) return screenPoint;
    const float scale = mapView->getZoomScale();
    const engine::Vec2 offset = mapView->getContentOffset();
    // Avoids dividing by zero or a negative scale; the point is then only shifted, as at scale 1.
    if (!(scale > 0)) return engine::Vec2(screenPoint.x - offset.x, screenPoint.y - offset.y);
    return engine::Vec2((screenPoint.x - offset.x) / scale, (screenPoint.y - offset.y) / scale);
}

engine::Vec2 ZoomScrollLayer::getRealCenterPos() {
    if (mapView == nullptr) return engine::Vec2();
    const engine::Size& view = mapView->getViewSize();
    return getRealPos(engine::Vec2(view.width / 2, view.height / 2));
}

// With the centre at x = 1000 and scale 0.5, a map point at 1100 lies 50 to the right. Without a
// view the centre is (0, 0) and the scale 1, so the point comes back unchanged.
engine::Vec2 ZoomScrollLayer::getRealCenterOffset(const engine::Vec2& mapPoint) {
    const engine::Vec2 centre = getRealCenterPos();
    const float scale = getRealScale();
    return engine::Vec2((mapPoint.x - centre.x) * scale, (mapPoint.y - centre.y) * scale);
}

float ZoomScrollLayer::getRealScale() { return mapView != nullptr ? mapView->getZoomScale() : 1.0f; }

float ZoomScrollLayer::getRealClampedScale(float scale) {
    return mapView != nullptr ? mapView->clampZoomScale(scale) : scale;
}

bool ZoomScrollLayer::onClickWrapper(engine::Touch* touch) {
    return touch_chain::clickWithSound(*this, touch);
}

bool ZoomScrollLayer::touchesBegan(const Touches&, engine::Event*) { return false; }

// True tells the caller that the touch belongs to a pan or a pinch. A pan is tested first, so when
// both hold only lastMoveTime is renewed.
bool ZoomScrollLayer::touchesMoved(const Touches& touches, engine::Event*) {
    if (!scroll_tap::gateHolds(this, touchChainEnabled, touches)) return false;
    if (isMoving()) {
        lastMoveTime = engine::Clock::steadyMillis();
        return true;
    }
    if (isScaling()) {
        // Renewing the time stretches the pinch while fingers still move: a zoom step at 1000 ms
        // and a move at 1150 ms keep isScaling() true until 1350 ms.
        lastZoomTime = engine::Clock::steadyMillis();
        return true;
    }
    return false;
}

bool ZoomScrollLayer::touchesEnded(const Touches& touches, engine::Event*) {
    if (!scroll_tap::gateHolds(this, touchChainEnabled, touches)) return false;
    // The release that ends a pan or a pinch is consumed here, before it can count as a click.
    if (isMoving() || isScaling()) return true;
    engine::Touch* touch = touches.front();
    return scroll_tap::handleTap(this, touch, [this, touch] { return onClickWrapper(touch); });
}

// A cancelled touch never clicks; it is consumed only if it interrupts a pan or a pinch.
bool ZoomScrollLayer::touchesCancelled(const Touches& touches, engine::Event*) {
    return scroll_tap::gateHolds(this, touchChainEnabled, touches) && (isMoving() || isScaling());
}
