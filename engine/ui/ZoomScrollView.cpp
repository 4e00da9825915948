/*
 * Scrolls and zooms one container node inside a fixed view rectangle. The container's position is
 * the content offset and its scale the zoom, so neither is stored a second time. One finger drags
 * and, on release, starts a fling; two fingers pinch. Direct changes, timed moves and flings all
 * end in applyContentOffset or applyZoom, which move the container and tell the delegate. Timed
 * moves share one scheduled step, while the fling has its own. Children and content size given to
 * the view go to the container, so the view's own node calls are qualified with Node or Layer.
 */
#include "ui/ZoomScrollView.h"

#include <algorithm>
#include <cmath>

#include "2d/ClipRectNode.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/GlView.h"
#include "core/Renderer.h"
#include "core/Touch.h"

namespace engine {
namespace {

constexpr const char* kMotionKey = "ZoomScrollView.motion";
constexpr const char* kDeaccelerateKey = "ZoomScrollView.deaccelerate";
// Lets a move finish on the step where the summed frame times fall a rounding error short of its
// duration, instead of running one frame more.
constexpr double kTimeEpsilon = 1e-6;

bool usableSize(const Size& s) {
    return std::isfinite(s.width) && std::isfinite(s.height) && s.width >= 0 && s.height >= 0;
}

bool finitePoint(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// At t of 1 the target is returned as it is, because from + (to - from) could miss it by a
// rounding error and later equality tests on zoom or offset would fail.
float lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * t; }

float distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Measures against the view size, since getContentSize reports the container's size. Edges count
// as inside.
bool insideViewRect(const ZoomScrollView* view, const Vec2& worldPoint) {
    const Vec2 p = view->convertToNodeSpace(worldPoint);
    const Size& size = view->getViewSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

}  // namespace

ZoomScrollView* ZoomScrollView::create() { return create(Size(kDefaultViewSide, kDefaultViewSide)); }

// Returns null when the size is unusable or the container already has a parent; otherwise the view
// is autoreleased and the caller must retain or add it to keep it.
ZoomScrollView* ZoomScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ZoomScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ZoomScrollView::ZoomScrollView() = default;

// Gives back the references taken in onTouchBegan for touches still held, and the one taken on the
// listener in initWithViewSize.
ZoomScrollView::~ZoomScrollView() {
    for (Touch* touch : touches_) touch->release();
    touches_.clear();
    if (listener_) listener_->release();
}

bool ZoomScrollView::init() { return initWithViewSize(Size(kDefaultViewSide, kDefaultViewSide), nullptr); }

bool ZoomScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    // Both arguments are checked before anything is attached, so a refused call leaves the given
    // container untouched.
    if (!ENGINE_CHECK(usableSize(viewSize), "scroll view size must be finite and not negative")) return false;
    if (!ENGINE_CHECK(!container || !container->getParent(), "scroll view container already has a parent")) {
        return false;
    }
    if (!Layer::init()) return false;
    container_ = container ? container : Node::create();
    if (!container_) return false;
    container_->setAnchorPoint(Vec2(0, 0));
    container_->setPosition(Vec2(0, 0));
    Node::addChild(container_, 0);
    setViewSize(viewSize);

    listener_ = EventListenerTouchOneByOne::create();
    // The view's own reference keeps the listener usable by setTouchEnabled and the destructor,
    // whatever the dispatcher does with it.
    listener_->retain();
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

// ---- geometry

void ZoomScrollView::setViewSize(const Size& size) {
    if (!ENGINE_CHECK(usableSize(size), "scroll view size must be finite and not negative")) return;
    viewSize_ = size;
    // The qualified call sizes the view's own node; the override in this class would resize the
    // container instead.
    Node::setContentSize(size);
}

void ZoomScrollView::setContainer(Node* container) {
    if (!ENGINE_CHECK(container, "scroll view container must not be null")) return;
    // Setting the same container again is a no-op. Without this test it would be refused just
    // below, because its parent is this view.
    if (container == container_) return;
    if (!ENGINE_CHECK(!container->getParent(), "scroll view container already has a parent")) return;
    if (container_) Layer::removeChild(container_, true);
    container_ = container;
    container_->setAnchorPoint(Vec2(0, 0));
    // A new container starts at offset zero but keeps its own scale, which becomes the zoom.
    // Subclasses hear of the move through onContainerMoved; the delegate is not called.
    container_->setPosition(Vec2(0, 0));
    Node::addChild(container_, 0);
    onContainerMoved();
}

void ZoomScrollView::setContentSize(const Size& size) {
    // Until a container exists, as while the base class initialises, the size belongs to the node
    // itself.
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
}

const Size& ZoomScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

void ZoomScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (listener_) listener_->setEnabled(enabled);
    if (!enabled && !touches_.empty()) {
        // Asked before the touches are dropped, because afterwards there is no pinch left to see.
        // A zoom left in the overshoot range then has to be brought back here, as no finger will
        // be lifted to do it.
        const bool wasPinch = isPinching();
        dropTouches();
        if (wasPinch) springBackZoom(true);
    }
}

void ZoomScrollView::setSwallowTouches(bool swallow) {
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool ZoomScrollView::isSwallowTouches() const { return listener_ && listener_->isSwallowTouches(); }

// ---- zoom

float ZoomScrollView::getZoomScale() const { return container_ ? container_->getScaleX() : 1.0f; }

// During a pinch the limit gives way by the overshoot: with a minimum of 0.5 and an overshoot of
// 0.2 the zoom may reach 0.3, and otherwise stops at 0.5. It never falls below kSmallestZoom,
// which keeps the scale usable as a divisor.
float ZoomScrollView::zoomLowerLimit() const {
    return std::max(kSmallestZoom, minScale_ - (isPinching() ? overshootBelow_ : 0.0f));
}

float ZoomScrollView::zoomUpperLimit() const { return maxScale_ + (isPinching() ? overshootAbove_ : 0.0f); }

// The resting limits, without overshoot. The lower bound is applied last and so wins when the two
// cross: with a minimum of 2 and a maximum of 1 every scale gives 2.
float ZoomScrollView::clampZoomScale(float scale) const {
    return std::max(std::max(kSmallestZoom, minScale_), std::min(scale, maxScale_));
}

void ZoomScrollView::setZoomScale(float scale) {
    if (!std::isfinite(scale)) return;
    applyZoom(std::max(zoomLowerLimit(), std::min(scale, zoomUpperLimit())));
}

// Scales about a fixed point: the middle of the view, or touchPoint_ while a finger is down. With
// the centre at (100, 100), offset (0, 0) and a zoom from 1 to 2, the content point is (100, 100)
// and the new offset (-100, -100), which shows that point at 100 again. An unchanged zoom returns
// early and notifies nobody.
void ZoomScrollView::applyZoom(float zoom) {
    if (!container_ || !std::isfinite(zoom)) return;
    const float target = std::max(kSmallestZoom, zoom);
    const float current = getZoomScale();
    if (target == current) return;
    const Vec2 center = touches_.empty() ? Vec2(viewSize_.width / 2, viewSize_.height / 2) : touchPoint_;
    const Vec2 offset = getContentOffset();
    // The scale goes first, because setContentOffset may clamp, and its limits depend on the
    // scaled content size. When it clamps, the centre point can shift near an edge.
    container_->setScale(target);
    if (current > 0 && std::isfinite(current)) {
        // The content point under the centre stays under it.
        const Vec2 content((center.x - offset.x) / current, (center.y - offset.y) / current);
        setContentOffset(Vec2(center.x - content.x * target, center.y - content.y * target));
    } else {
        // With a zero or non-finite old scale no content point can be worked out, so the offset
        // stays as it was.
        applyContentOffset(offset);
    }
    notifyZoomed();
}

void ZoomScrollView::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, kAnimationDuration);
    } else {
        setZoomScale(scale);
    }
}

void ZoomScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (!std::isfinite(scale) || !container_) return;
    // Written as a negation so that NaN also takes the immediate path, along with zero, negative
    // and infinite durations.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        // A running zoom must stop here, or its next step would overwrite the scale being set.
        zoomMotion_.active = false;
        setZoomScale(scale);
        return;
    }
    zoomMotion_ = Motion{};
    zoomMotion_.duration = seconds;
    zoomMotion_.fromZoom = getZoomScale();
    zoomMotion_.toZoom = clampZoomScale(scale);
    startMotion(zoomMotion_);
}

void ZoomScrollView::setMinScale(float scale) {
    if (!std::isfinite(scale)) return;
    minScale_ = scale;
    // Passes the present zoom through the new limits. During a pinch this waits, and
    // springBackZoom applies them when a finger lifts.
    if (container_ && !isPinching()) setZoomScale(getZoomScale());
}

void ZoomScrollView::setMaxScale(float scale) {
    if (!std::isfinite(scale)) return;
    maxScale_ = scale;
    if (container_ && !isPinching()) setZoomScale(getZoomScale());
}

void ZoomScrollView::setZoomOvershoot(float belowMin, float aboveMax) {
    overshootBelow_ = std::isfinite(belowMin) ? std::max(0.0f, belowMin) : 0.0f;
    overshootAbove_ = std::isfinite(aboveMax) ? std::max(0.0f, aboveMax) : 0.0f;
}

bool ZoomScrollView::isZoomAnimating() const {
    // A zoom can run alone or be carried by an offset move; the latter counts only when its two
    // zoom ends differ.
    const bool zooming =
        zoomMotion_.active || (offsetMotion_.active && offsetMotion_.fromZoom != offsetMotion_.toZoom);
    return zooming && isScheduled(kMotionKey);
}

// Compares with the resting limits, so a zoom already inside them starts no move.
void ZoomScrollView::springBackZoom(bool animated) {
    const float zoom = getZoomScale();
    const float limited = clampZoomScale(zoom);
    if (limited != zoom) setZoomScale(limited, animated);
}

void ZoomScrollView::notifyZoomed() {
    if (delegate_) delegate_->scrollViewDidZoom(this);
}

// ---- offset

Vec2 ZoomScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

// When the content is smaller than the view, lo is above hi and the result is always lo. A view
// 300 high with content 200 high gives lo 100 and hi 0, so every offset becomes 100 and the
// content sits against the top.
Vec2 ZoomScrollView::clampOffset(const Vec2& offset, const Vec2& lo, const Vec2& hi) {
    return Vec2(std::max(lo.x, std::min(offset.x, hi.x)), std::max(lo.y, std::min(offset.y, hi.y)));
}

void ZoomScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (!ENGINE_CHECK(finitePoint(offset), "scroll view offset must be finite")) return;
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    // With bouncing on, any finite offset is accepted here, even far outside; relocateContainer
    // brings the container back later.
    applyContentOffset(bounceable_ ? offset : clampOffset(offset, minContainerOffset(), maxContainerOffset()));
}

// Starting a move replaces the one in progress from wherever the container is now, and a
// completion still waiting on the old move is dropped uncalled.
void ZoomScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    if (!ENGINE_CHECK(finitePoint(offset), "scroll view offset must be finite") || !container_) return;
    const Vec2 target = bounceable_ ? offset : clampOffset(offset, minContainerOffset(), maxContainerOffset());
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        offsetMotion_.active = false;
        applyContentOffset(target);
        return;
    }
    offsetMotion_ = Motion{};
    offsetMotion_.duration = seconds;
    offsetMotion_.moveOffset = true;
    offsetMotion_.fromOffset = getContentOffset();
    offsetMotion_.toOffset = target;
    // Equal zoom ends tell stepMotions to leave the scale alone, so a separate zoom move can run
    // beside this one.
    offsetMotion_.fromZoom = offsetMotion_.toZoom = getZoomScale();
    startMotion(offsetMotion_);
}

void ZoomScrollView::setContentOffsetAndZoomScaleInDuration(const Vec2& offset, float scale, float seconds,
                                                            std::function<void()> completion) {
    if (!ENGINE_CHECK(finitePoint(offset) && std::isfinite(scale), "scroll view offset and zoom must be finite") ||
        !container_) {
        return;
    }
    // Only the zoom is limited. The offset is taken as given, even with bouncing off, so the
    // caller must choose one that suits the zoom.
    const float zoom = clampZoomScale(scale);
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        offsetMotion_.active = false;
        zoomMotion_.active = false;
        const bool zoomed = zoom != getZoomScale();
        // Scale and position are both in place before the zoom notice and the completion, which
        // may therefore read the final state. The completion also runs when nothing changed.
        container_->setScale(zoom);
        applyContentOffset(offset);
        if (zoomed) notifyZoomed();
        if (completion) completion();
        return;
    }
    // The zoom moves with the offset: a zoom of its own would pull the offset away.
    zoomMotion_.active = false;
    offsetMotion_ = Motion{};
    offsetMotion_.duration = seconds;
    offsetMotion_.moveOffset = true;
    offsetMotion_.fromOffset = getContentOffset();
    offsetMotion_.toOffset = offset;
    offsetMotion_.fromZoom = getZoomScale();
    offsetMotion_.toZoom = zoom;
    offsetMotion_.completion = std::move(completion);
    startMotion(offsetMotion_);
}

// The offset that brings the content's right and top edges to those of the view. A view 300 wide
// with content 500 wide at zoom 2 gives 300 - 1000 = -700, so x may run from -700 to 0.
Vec2 ZoomScrollView::minContainerOffset() {
    if (!container_) return Vec2();
    const Size& content = container_->getContentSize();
    return Vec2(viewSize_.width - content.width * container_->getScaleX(),
                viewSize_.height - content.height * container_->getScaleY());
}

Vec2 ZoomScrollView::maxContainerOffset() { return Vec2(0, 0); }

// Moves the container to the nearest offset within the limits, and does nothing when it is already
// there, so no needless move or delegate call results.
void ZoomScrollView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampOffset(offset, minContainerOffset(), maxContainerOffset());
    if (inside != offset) setContentOffset(inside, animated);
}

bool ZoomScrollView::isOffsetAnimating() const { return offsetMotion_.active && isScheduled(kMotionKey); }

// The last step for every offset change. It applies no limits; callers have done so where they
// want them. The container has its new position before onContainerMoved and the delegate hear of
// it.
void ZoomScrollView::applyContentOffset(const Vec2& offset) {
    if (!container_) return;
    container_->setPosition(offset);
    onContainerMoved();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// ---- timed moves

void ZoomScrollView::startMotion(Motion& motion) {
    motion.active = true;
    // Both moves share one timer, so starting a second while the first runs must not schedule it
    // again.
    if (!isScheduled(kMotionKey)) schedule([this](float dt) { stepMotions(dt); }, 0.0f, kMotionKey);
}

// Advances the zoom move, then the offset move. When both are active the offset move has the last
// word on the position, since applyZoom shifts it to hold its centre. A negative or non-finite
// frame time counts as zero.
void ZoomScrollView::stepMotions(float dt) {
    retain();  // a completion or a delegate may let go of the view
    const double step = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    if (zoomMotion_.active) {
        zoomMotion_.elapsed += step;
        const bool done = zoomMotion_.elapsed + kTimeEpsilon >= zoomMotion_.duration;
        const float t = done ? 1.0f : static_cast<float>(zoomMotion_.elapsed / zoomMotion_.duration);
        const float zoom = lerp(zoomMotion_.fromZoom, zoomMotion_.toZoom, t);
        // Cleared before applyZoom notifies the delegate, so a new zoom started from that call
        // stays active.
        if (done) zoomMotion_.active = false;
        // Both ends are within the limits or where a pinch left it: no clamp on the way.
        applyZoom(zoom);
    }
    if (offsetMotion_.active) {
        offsetMotion_.elapsed += step;
        const bool done = offsetMotion_.elapsed + kTimeEpsilon >= offsetMotion_.duration;
        const float t = done ? 1.0f : static_cast<float>(offsetMotion_.elapsed / offsetMotion_.duration);
        const bool zooming = offsetMotion_.fromZoom != offsetMotion_.toZoom;
        if (zooming) container_->setScale(lerp(offsetMotion_.fromZoom, offsetMotion_.toZoom, t));
        applyContentOffset(Vec2(lerp(offsetMotion_.fromOffset.x, offsetMotion_.toOffset.x, t),
                                lerp(offsetMotion_.fromOffset.y, offsetMotion_.toOffset.y, t)));
        if (zooming) notifyZoomed();
        if (done) {
            offsetMotion_.active = false;
            // Moved into a local first, because the completion may start another move, which
            // overwrites offsetMotion_ while the function is still running.
            std::function<void()> completion = std::move(offsetMotion_.completion);
            offsetMotion_.completion = nullptr;
            if (completion) completion();
        }
    }
    // Tested after the completion, so a move started there keeps the timer.
    if (!zoomMotion_.active && !offsetMotion_.active) unschedule(kMotionKey);
    release();
}

// ---- deceleration

void ZoomScrollView::scheduleDeaccelerateScrolling() {
    if (!isScheduled(kDeaccelerateKey)) {
        schedule([this](float dt) { deaccelerateScrolling(dt); }, 0.0f, kDeaccelerateKey);
    }
}

void ZoomScrollView::unscheduleDeaccelerateScrolling() { unschedule(kDeaccelerateKey); }

bool ZoomScrollView::isDeaccelerateScrollingScheduled() const { return isScheduled(kDeaccelerateKey); }

// Moves by a fixed distance per call, whatever the frame time, and then shrinks it: at a rate of
// 0.5 a distance of 10 gives steps of 10, 5 and 2.5. It ends when both axes are slow or neither
// can go on, and relocateContainer then returns any overshoot.
void ZoomScrollView::deaccelerateScrolling(float) {
    // A finger that starts a new drag catches the fling.
    if (dragging_ || !container_) {
        unscheduleDeaccelerateScrolling();
        return;
    }
    const Vec2 offset = getContentOffset();
    const Vec2 next(offset.x + scrollDistance_.x, offset.y + scrollDistance_.y);
    // A bouncing view may fling past the content limits as far as the bounce limits; otherwise the
    // fling ends at the content limits.
    const Vec2 lo = bounceable_ ? minBounceOffset() : minContainerOffset();
    const Vec2 hi = bounceable_ ? maxBounceOffset() : maxContainerOffset();
    const float rate = getScrollDeaccelerateRate();
    scrollDistance_ = Vec2(scrollDistance_.x * rate, scrollDistance_.y * rate);
    setContentOffset(next);
    const float stopDistance = getScrollDeaccelerateDistance();
    const bool slow = std::fabs(scrollDistance_.x) <= stopDistance && std::fabs(scrollDistance_.y) <= stopDistance;
    // An axis the view does not scroll along never keeps a fling going.
    const bool blockedX = !allowsHorizontal() || next.x >= hi.x || next.x <= lo.x;
    const bool blockedY = !allowsVertical() || next.y >= hi.y || next.y <= lo.y;
    if (slow || (blockedX && blockedY)) {
        unscheduleDeaccelerateScrolling();
        relocateContainer(true);
    }
}

// Widens the limit by a share of the view size, so larger views overshoot further.
Vec2 ZoomScrollView::minBounceOffset() {
    const Vec2 lo = minContainerOffset();
    return Vec2(lo.x - viewSize_.width * kBounceInsetRatio, lo.y - viewSize_.height * kBounceInsetRatio);
}

Vec2 ZoomScrollView::maxBounceOffset() {
    const Vec2 hi = maxContainerOffset();
    return Vec2(hi.x + viewSize_.width * kBounceInsetRatio, hi.y + viewSize_.height * kBounceInsetRatio);
}

bool ZoomScrollView::isMoving() const {
    return touchMoved_ || isDeaccelerateScrollingScheduled() || isOffsetAnimating();
}

// ---- touches

bool ZoomScrollView::isShownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// Turns view points into physical length so that the drag threshold feels alike across screens: 20
// points at a view scale of 2 and 160 dpi are 40 pixels, or 0.25 inch. The sign is kept.
float ZoomScrollView::pointsToInches(float points) const {
    const GlView* view = Director::getInstance().getGlView();
    const float pixels = points * (view ? view->getScaleX() : 1.0f);
    const float dpi = view && view->getDpi() > 0 ? view->getDpi() : GlView::kDefaultDpi;
    return pixels / dpi;
}

// Claims at most two touches, and only where the view is really shown. Each claimed touch is
// retained until liftTouch, dropTouches or the destructor lets it go.
bool ZoomScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !touchEnabled_ || !container_ || !isShownWithAncestors()) return false;
    if (touches_.size() >= 2) return false;
    if (std::find(touches_.begin(), touches_.end(), touch) != touches_.end()) return false;
    if (!containsWorldPoint(touch->getLocation())) return false;
    touch->retain();
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = convertTouchToNodeSpace(touch);
        touchMoved_ = false;
        dragging_ = true;
        // Clears the speed of an earlier fling, which would otherwise carry over to a touch that
        // hardly moves.
        scrollDistance_ = Vec2();
        touchLength_ = 0;
    } else {
        const Vec2 a = convertTouchToNodeSpace(touches_[0]);
        const Vec2 b = convertTouchToNodeSpace(touches_[1]);
        // The midpoint, in view space, becomes the fixed point of the zoom; moving the fingers
        // later does not shift it.
        touchPoint_ = Vec2((a.x + b.x) / 2, (a.y + b.y) / 2);
        touchLength_ = distance(container_->convertTouchToNodeSpace(touches_[0]),
                                container_->convertTouchToNodeSpace(touches_[1]));
        // The pinch takes over from the drag. When one finger lifts, the other does not resume
        // dragging, as only a first touch sets this flag.
        dragging_ = false;
    }
    return true;
}

void ZoomScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !container_) return;
    if (std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) return;
    if (touches_.size() == 1 && dragging_) {
        const Vec2 newPoint = convertTouchToNodeSpace(touches_[0]);
        Vec2 move(newPoint.x - touchPoint_.x, newPoint.y - touchPoint_.y);
        // Only travel along the scroll direction counts towards starting a drag, so a sideways
        // swipe does not start a vertical one.
        const float reach = direction_ == Direction::Vertical     ? move.y
                            : direction_ == Direction::Horizontal ? move.x
                                                                  : std::hypot(move.x, move.y);
        const Vec2 position = getContentOffset();
        const Vec2 lo = minContainerOffset();
        const Vec2 hi = maxContainerOffset();
        // Past the limits the container follows the finger by a fraction only. This comes after
        // reach is taken, so the drag threshold is not affected.
        if (allowsHorizontal() && !(position.x >= lo.x && position.x <= hi.x)) move.x *= kOverscrollFactor;
        if (allowsVertical() && !(position.y >= lo.y && position.y <= hi.y)) move.y *= kOverscrollFactor;
        // touchPoint_ is left alone on this return, so slow small moves add up until they pass the
        // threshold.
        if (!touchMoved_ && std::fabs(pointsToInches(reach)) < kDragStartInches) return;
        // The move that starts a drag only takes up the slack.
        if (!touchMoved_) move = Vec2();
        touchPoint_ = newPoint;
        touchMoved_ = true;
        if (!allowsHorizontal()) move.x = 0;
        if (!allowsVertical()) move.y = 0;
        // The last move is kept as the distance of the first fling step, after the damping and
        // with locked axes at zero.
        scrollDistance_ = move;
        setContentOffset(Vec2(position.x + move.x, position.y + move.y));
    } else if (isPinching()) {
        const float length = distance(container_->convertTouchToNodeSpace(touches_[0]),
                                      container_->convertTouchToNodeSpace(touches_[1]));
        if (!(touchLength_ > 0)) {
            touchLength_ = length;  // fingers that began on one point
            return;
        }
        // Lengths are in container space, which shrinks as the zoom grows, so touchLength_ needs
        // no update. Fingers 100 apart at zoom 1 that spread to 150 give 1 * 150 / 100 = 1.5; at
        // that zoom they measure 100 again, and the next move at the same spacing keeps 1.5.
        setZoomScale(getZoomScale() * length / touchLength_);
    }
}

void ZoomScrollView::onTouchEnded(Touch* touch, Event*) {
    auto found = std::find(touches_.begin(), touches_.end(), touch);
    if (found == touches_.end()) return;
    // Must come before liftTouch, which clears the dragging and moved flags tested here.
    if (touches_.size() == 1 && dragging_ && touchMoved_ && isVisible()) scheduleDeaccelerateScrolling();
    liftTouch(found);
    // A fling or a running offset move settles the position by itself; moving the container back
    // now would fight it.
    if (touches_.empty() && bounceable_ && !isDeaccelerateScrollingScheduled() && !isOffsetAnimating()) {
        relocateContainer(true);
    }
}

// Unlike an ended touch, a cancelled one starts no fling, so the container only returns inside its
// limits.
void ZoomScrollView::onTouchCancelled(Touch* touch, Event*) {
    auto found = std::find(touches_.begin(), touches_.end(), touch);
    if (found == touches_.end()) return;
    liftTouch(found);
    if (touches_.empty() && bounceable_ && !isOffsetAnimating()) relocateContainer(true);
}

void ZoomScrollView::liftTouch(std::vector<Touch*>::iterator found) {
    // The pointer is copied out because erase invalidates the iterator, and the reference still
    // has to be released.
    Touch* touch = *found;
    const bool wasPinch = isPinching();
    touches_.erase(found);
    touch->release();
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
    // Comes after the erase. If the other finger is still down, applyZoom goes on using the pinch
    // midpoint as its centre, so the content does not jump sideways while the zoom returns.
    if (wasPinch) springBackZoom(true);
}

// Ends the gesture without a fling or a return to the limits; callers deal with a zoom left in
// overshoot. onTouchesDropped is called last, on cleared state, and only when touches were held.
void ZoomScrollView::dropTouches() {
    if (touches_.empty()) return;
    for (Touch* touch : touches_) touch->release();
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
    onTouchesDropped();
}

// ---- hit tests

bool ZoomScrollView::containsWorldPoint(const Vec2& worldPoint) const {
    // The view's own rectangle bounds its touches even with clipping off; the ancestors are then
    // asked, starting from the parent.
    return insideViewRect(this, worldPoint) && isWorldPointShown(getParent(), worldPoint);
}

bool ZoomScrollView::isWorldPointShown(const Node* node, const Vec2& worldPoint) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (const auto* view = dynamic_cast<const ZoomScrollView*>(n)) {
            // An ancestor scroll view with clipping off hides nothing, so only a clipping one can
            // reject the point.
            if (view->clipping_ && !insideViewRect(view, worldPoint)) return false;
        } else if (const auto* clip = dynamic_cast<const ClipRectNode*>(n)) {
            if (!clip->containsWorldPoint(worldPoint)) return false;
        }
    }
    return true;
}

// ---- node

void ZoomScrollView::addChild(Node* child, int localZ) {
    // The container itself is attached to the view; every other child goes into the container, so
    // that it scrolls and zooms.
    if (!container_ || child == container_) {
        Layer::addChild(child, localZ);
        return;
    }
    container_->addChild(child, localZ);
}

void ZoomScrollView::removeChild(Node* child, bool cleanup) {
    // Only direct children of the container are removed from it; anything else is left to the
    // view's own child list.
    if (container_ && child && child->getParent() == container_) {
        container_->removeChild(child, cleanup);
        return;
    }
    Layer::removeChild(child, cleanup);
}

void ZoomScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (container_) {
        // Empties the container but keeps it attached, along with its offset and zoom.
        container_->removeAllChildrenWithCleanup(cleanup);
        return;
    }
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void ZoomScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                           const NodeFilter& filter) {
    if (!isVisible()) return;
    // Decided once, so that begin and end of the scissor stay paired even if clipping is switched
    // during the visit.
    const bool clip = clipping_ && renderer;
    if (clip) {
        renderer->beginScissor((parentTransform * getNodeToParentTransform())
                                   .apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
    }
    Layer::visit(renderer, parentTransform, parentFlags, filter);
    if (clip) renderer->endScissor();
}

void ZoomScrollView::onExit() {
    // Off the stage the listener hears no more ends: the gesture is over.
    const bool wasPinch = isPinching();
    dropTouches();
    // The limits are applied at once, without a timed move, as the view is leaving the stage.
    if (wasPinch) springBackZoom(false);
    Layer::onExit();
}

void ZoomScrollView::cleanup() {
    Layer::cleanup();
    // The timers are gone: so are the moves they drove (completions dropped).
    offsetMotion_ = Motion{};
    zoomMotion_ = Motion{};
}

void ZoomScrollView::describe(NodeDescription& out) const {
    Layer::describe(out);
    const Vec2 offset = getContentOffset();
    // This is the container's unscaled size; multiply by the zoom to get the extent shown in the
    // view.
    const Size& content = getContentSize();
    out.fields.emplace_back("view",
                            "(" + formatDumpNumber(viewSize_.width) + "," + formatDumpNumber(viewSize_.height) + ")");
    out.fields.emplace_back("content",
                            "(" + formatDumpNumber(content.width) + "," + formatDumpNumber(content.height) + ")");
    out.fields.emplace_back("offset", "(" + formatDumpNumber(offset.x) + "," + formatDumpNumber(offset.y) + ")");
    out.fields.emplace_back("zoom", formatDumpNumber(getZoomScale()));
}

}  // namespace engine
